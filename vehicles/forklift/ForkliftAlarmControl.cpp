/*
 * Switches the alarm objects from the state of the target box. Update asks InWorkingState, which
 * gets the box from the guide arrow or the level and lets the level decide whether it is on the
 * forks.
 */
#include "vehicles/forklift/ForkliftAlarmControl.h"

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "vehicles/control/VehicleLevel.h"

void ForkliftAlarmControl::Reflect(engine::TypeInfo& t) {
  t.Field("quanLookAt", &ForkliftAlarmControl::quanLookAt);
  t.Field("alarms", &ForkliftAlarmControl::alarms);
  t.Method("GetRequireItem", &ForkliftAlarmControl::GetRequireItem);
}

// An arrow, once found, has the last word: if it points at no box the result is null, with no
// fallback to the level. The level is asked only when there is no arrow.
engine::GameObject* ForkliftAlarmControl::nearstestForkliftItem() {
  if (QuanLookAt* arrow = quanLookAt.Get()) {
    _nearstestForkliftItem = arrow->nearstestForkliftItem;
  } else {
    VehicleLevel* level = VehicleLevel::Current();
    _nearstestForkliftItem = engine::Ref<engine::GameObject>(level ? level->GetTargetForkliftBox() : nullptr);
  }
  return _nearstestForkliftItem.Get();
}

void ForkliftAlarmControl::GetRequireItem() {
  if (quanLookAt) return;
  // The arrow need not sit below this object, so the search climbs to the topmost parent and
  // covers the whole hierarchy from there.
  engine::Transform* root = transform();
  while (root->parent()) root = root->parent();
  quanLookAt = engine::Ref<QuanLookAt>(root->GetComponentInChildren<QuanLookAt>(true));
}

bool ForkliftAlarmControl::InWorkingState() {
  engine::GameObject* box = nearstestForkliftItem();
  VehicleLevel* level = VehicleLevel::Current();
  return box && level && level->IsOnForklift(box);
}

void ForkliftAlarmControl::Awake() {
  GetRequireItem();
  if (!quanLookAt)
    engine::Log::Error("Error Empty QuanLookAt item " + engine::Strings::ToString(engine::Time::time()), name());
}

void ForkliftAlarmControl::Update() {
  const bool on = InWorkingState() && !TimeManager::IsTimeFreeze();
  for (auto& alarm : alarms)
    if (engine::GameObject* a = alarm.Get(); a && a->activeSelf() != on) a->SetActive(on);
}
