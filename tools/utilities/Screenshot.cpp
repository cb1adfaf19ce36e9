/*
 * Hides the listed objects for the rest of a frame so that a capture taken then lacks them, and
 * builds the capture's file name and folder. Start settles which instance stays, GetScreenShot
 * starts the coroutine, and disableGameObjectPreState carries the active flags across the wait,
 * matched to the objects by list index.
 */
#include "tools/utilities/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"

void Screenshot::Reflect(engine::TypeInfo& t) {
  t.Field("disableGameObject", &Screenshot::disableGameObject);
  t.Method("GetScreenShot", &Screenshot::GetScreenShot);
  t.Method("Init", &Screenshot::Init);
}

void Screenshot::Start() {
  engine::Log::Info(gameObject()->name() + " Start :" + engine::Strings::ToString(engine::Time::time()));
  // The kept instance outlives a scene load, so loading its scene again brings a second one here.
  // A second one on another object removes that whole object; one on the same object removes just
  // itself, or the kept instance would go too.
  if (Screenshot* other = instance.Get(); other && other != this) {
    if (other->gameObject() != gameObject())
      engine::Destroy(gameObject());
    else
      engine::Destroy(this);
    return;
  }
  Init();
  instance = this;
  engine::KeepAcrossLoads(gameObject());
}

void Screenshot::Init() {
  const std::string old = gameObject()->name();
  gameObject()->SetName("Screenshot");
  engine::Log::Info(old + " -> Init :" + gameObject()->name());
}

void Screenshot::GetScreenShot() { StartCoroutine(HideForTheFrame()); }

engine::Routine Screenshot::HideForTheFrame() {
  disableGameObjectPreState.clear();
  for (const auto& ref : disableGameObject) {
    engine::GameObject* go = ref.Get();
    // An empty reference still adds an entry, so that entry i keeps belonging to object i.
    disableGameObjectPreState.push_back(go ? go->activeSelf() : false);
    if (go && go->activeSelf()) go->SetActive(false);
  }
  co_await engine::EndOfFrame{};
  // The list may change length during the wait, so both sizes bound the loop.
  for (size_t i = 0; i < disableGameObject.size() && i < disableGameObjectPreState.size(); ++i) {
    engine::GameObject* go = disableGameObject[i].Get();
    if (go && go->activeSelf() != disableGameObjectPreState[i]) go->SetActive(disableGameObjectPreState[i]);
  }
}

std::string Screenshot::FolderSeparatedStr() {
  // The separator follows the style of the device's own data path: any forward slash in it selects
  // "/".
  return engine::Runtime::Current().GetDevice().PersistentDataPath().string().find('/') != std::string::npos ? "/"
                                                                                                             : "\\";
}

std::string Screenshot::GetSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : "";
}

std::string Screenshot::GetFileName() const {
  const auto t = engine::Runtime::Current().GetDevice().LocalNow();
  // Numbers are not padded and the year follows the scene name directly: month 3 is written 3, not
  // 03, so names do not sort by time.
  return GetSceneName() + std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) + "-" +
         std::to_string(t.hour) + "-" + std::to_string(t.minute) + "-" + std::to_string(t.second);
}

std::string Screenshot::GetPreFileLocation() {
  // Until SaveFileLocationHistroy has stored a folder, the device's data path is the answer.
  return engine::Preferences::GetString("Location", engine::Runtime::Current().GetDevice().PersistentDataPath().string());
}

void Screenshot::SaveFileLocationHistroy(const std::string& targetLocation) {
  engine::Preferences::SetString("Location", targetLocation);
}
