/*
 * Poses each control surface by rotating it from its rest rotation in proportion to the flight
 * model's inputs. Start records the rest rotations, and Update eases each transform toward rest
 * combined with the current deflection.
 */
#include "vehicles/air/AirplaneControlSurfaceAnimator.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

using engine::Quaternion;
using engine::Vector3;

void AirplaneControlSurfaceAnimator::ControlSurface::Reflect(engine::TypeInfo& t) {
  t.Field("transform", &ControlSurface::transform);
  t.Field("amount", &ControlSurface::amount);
  t.Field("type", &ControlSurface::type);
}

void AirplaneControlSurfaceAnimator::Reflect(engine::TypeInfo& t) {
  t.Field("m_Smoothing", &AirplaneControlSurfaceAnimator::m_Smoothing);
  t.Field("m_ControlSurfaces", &AirplaneControlSurfaceAnimator::m_ControlSurfaces);
}

void AirplaneControlSurfaceAnimator::Start() {
  m_Plane = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  // Update builds on this stored rotation and not on the current one, so deflections do not add up
  // from frame to frame.
  for (ControlSurface& s : m_ControlSurfaces)
    if (engine::Transform* t = s.transform.Get()) s.originalLocalRotation = t->localRotation();
}

void AirplaneControlSurfaceAnimator::Update() {
  const AirCraftController* plane = m_Plane.Get();
  if (!plane) return;
  // The share of the remaining turn made in this frame: smoothing 5 at 0.02 s gives 0.1. A 0.3 s
  // frame would give 1.5, so the cap makes it land exactly on the target.
  const float factor = std::min(1.0f, m_Smoothing * engine::Time::deltaTime());
  for (ControlSurface& s : m_ControlSurfaces) {
    engine::Transform* t = s.transform.Get();
    if (!t) continue;
    Quaternion deflection = Quaternion::Identity();
    switch (s.type) {
      case SurfaceType::Aileron: deflection = Quaternion::Euler(s.amount * plane->RollInput, 0, 0); break;
      case SurfaceType::Elevator: deflection = Quaternion::Euler(-s.amount * plane->PitchInput, 0, 0); break;
      case SurfaceType::Rudder: deflection = Quaternion::Euler(0, s.amount * plane->YawInput, 0); break;
      // The two ruddervator kinds mix yaw and pitch with opposite signs: with amount 20 and both
      // inputs at 0.5, this one stays at 0 and the positive one turns 20 degrees.
      case SurfaceType::RuddervatorNegative:
        deflection = Quaternion::Euler(0, 0, s.amount * (plane->YawInput - plane->PitchInput));
        break;
      case SurfaceType::RuddervatorPositive:
        deflection = Quaternion::Euler(0, 0, s.amount * (plane->YawInput + plane->PitchInput));
        break;
    }
    t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), s.originalLocalRotation * deflection, factor));
  }
}
