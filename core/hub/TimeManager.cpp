/*
 * Turns a list of freeze locks into the engine's time scale, frame by frame. FreezeTime and
 * UnFreezeTime only edit the list; Update then sets the scale to 0 or back to preTimeScale. The
 * static calls share one instance, which GetInstance finds or makes, while Awake removes a second
 * one.
 */
#include "core/hub/TimeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/runtime/Time.h"

std::recursive_mutex TimeManager::instanceLock;

void TimeManager::Reflect(engine::TypeInfo& t) { t.Field("preTimeScale", &TimeManager::preTimeScale); }

TimeManager* TimeManager::GetInstance() {
  if (instance) return instance.Get();
  std::lock_guard<std::recursive_mutex> guard(instanceLock);
  // Tested again under the mutex, since another thread may have set the instance after the first
  // test.
  if (!instance) {
    std::vector<TimeManager*> found;
    for (TimeManager* m : engine::FindObjectsOfType<TimeManager>())
      if (!m->willDestroy) found.push_back(m);
    if (!found.empty()) {
      instance = found.front();
      for (size_t i = 1; i < found.size(); ++i) engine::Destroy(found[i]->gameObject());
    }
  }
  if (!instance) {
    auto* holder = engine::GameObject::Create("TimeManager");
    instance = holder->AddComponent<TimeManager>();
    instance->Init();
  }
  return instance.Get();
}

float TimeManager::scale() {
  TimeManager* m = GetInstance();
  return m->lockTimeFreezeItems.empty() ? m->preTimeScale : 0.0f;
}

void TimeManager::scale(float value) {
  TimeManager* m = GetInstance();
  m->preTimeScale = value;
  if (m->lockTimeFreezeItems.empty() && engine::Time::timeScale() != value) engine::Time::SetTimeScale(value);
}

void TimeManager::FreezeTime(engine::GameObject* item) {
  auto& locks = GetInstance()->lockTimeFreezeItems;
  engine::Ref<engine::GameObject> ref(item);
  // An object holds at most one lock however often it asks, so a single UnFreezeTime releases it.
  if (std::find(locks.begin(), locks.end(), ref) == locks.end()) locks.push_back(ref);
}

void TimeManager::UnFreezeTime(engine::GameObject* item) {
  if (!instance) return;
  auto& locks = instance->lockTimeFreezeItems;
  locks.erase(std::remove_if(locks.begin(), locks.end(),
                             [item](const engine::Ref<engine::GameObject>& r) { return r.Get() == item; }),
              locks.end());
}

int TimeManager::lockTimeFreezeItemsCount() {
  return instance ? static_cast<int>(instance->lockTimeFreezeItems.size()) : 0;
}

void TimeManager::Awake() {
  if (instance && instance.Get() != this) {
    // The flag keeps this duplicate out of GetInstance's search and stops its Update from writing
    // the scale.
    willDestroy = true;
    engine::Destroy(gameObject());
    return;
  }
  if (!instance) {
    instance = this;
    Init();
  }
  if (dontDestroyOnLoad) engine::KeepAcrossLoads(transform()->root()->gameObject());
}

void TimeManager::Init() {
  // Both GetInstance and Awake call Init. A second run during a freeze would store 0 as the wanted
  // scale.
  if (initialised) return;
  initialised = true;
  preTimeScale = engine::Time::timeScale();
  gameObject()->SetName("TimeManager");
}

void TimeManager::Update() {
  if (willDestroy) return;
  if (lockTimeFreezeItems.empty()) {
    const float wanted = preTimeScale;
    // With preTimeScale 1 and the last lock just released, the engine still stands at 0, so 1 is
    // set here. A different scale set directly on the engine is overwritten too.
    if (engine::Time::timeScale() != wanted) {
      engine::Time::SetTimeScale(wanted);
      engine::Log::Info("Fix TimeSale :" + engine::codec::FloatText(wanted));
    }
    return;
  }
  engine::Time::SetTimeScale(0.0f);
  // A lock whose object died without releasing is dropped; the scale comes back the frame after.
  std::erase_if(lockTimeFreezeItems, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}
