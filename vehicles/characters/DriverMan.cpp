/*
 * Shows a driver's steering by cross-fading between three animator states according to the
 * horizontal input axis.
 */
#include "vehicles/characters/DriverMan.h"

#include "engine/axes/VirtualAxisManager.h"
#include "engine/object/GameObject.h"

void DriverMan::Reflect(engine::TypeInfo& t) {
  t.Field("animator", &DriverMan::animator);
  t.Field("targetCar", &DriverMan::targetCar);
}

void DriverMan::Start() {
  // References that are already assigned are kept.
  if (!animator) animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  if (!targetCar)
    targetCar = engine::Ref<engine::CarPhysicsController>(
        gameObject()->GetComponentInParent<engine::CarPhysicsController>(true));
}

void DriverMan::Update() {
  // Without a car the input is still followed; with one, the pose freezes while canControl is
  // false.
  if (targetCar && !targetCar->canControl) return;
  const float axis = engine::VirtualAxisManager::GetAxis("Horizontal");
  if (engine::Animator* a = animator.Get()) {
    const char* state = axis > 0 ? "DriveTurnRight" : axis < 0 ? "DriveTurnLeft" : "IdleDrive";
    // Skips the cross-fade when the wanted state is already current.
    if (!a->GetCurrentAnimatorStateInfo(0).IsName(state)) a->CrossFadeInFixedTime(state, 0.1f, 0);
  }
  oldAxis = axis;
}
