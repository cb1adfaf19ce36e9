/*
 * Re-aims the arrow each frame and removes its object at Start in the forklift challenge mode.
 */
#include "vehicles/control/QuanLookAt.h"

#include "core/hub/ModeInfo.h"
#include "core/util/QuarnetMethod.h"
#include "vehicles/control/VehicleLevel.h"

void QuanLookAt::Reflect(engine::TypeInfo& t) {
  t.Field("target", &QuanLookAt::target);
  t.Field("offset", &QuanLookAt::offset);
}

void QuanLookAt::Start() {
  if (ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_ForkliftChallenge) engine::Destroy(gameObject());
}

void QuanLookAt::Update() {
  if (VehicleLevel* level = VehicleLevel::Current()) {
    engine::GameObject* box = level->GetTargetForkliftBox();
    nearstestForkliftItem = engine::Ref<engine::GameObject>(box);
    // A box already on the forklift no longer needs fetching, so the main targets take over.
    if (box && !level->IsOnForklift(box)) {
      target = engine::Ref<engine::Transform>(box->transform());
    } else if (auto* mainTarget = level->MainTargets()) {
      QuarnetMethod::ClearNullItem(*mainTarget);
      // With no main target left the previous `target` stays, and the arrow keeps pointing there.
      if (!mainTarget->empty()) target = mainTarget->back();
    }
  }
  if (engine::Transform* t = target.Get()) transform()->LookAt(t);
}
