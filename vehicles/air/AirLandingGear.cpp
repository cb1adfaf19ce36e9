/*
 * Keeps a two-state gear, raised or lowered, from the plane's altitude and vertical speed, and
 * hands the state to the animator as the integer "GearState". Update applies the whole rule on
 * each frame, while PlaneWheelLowed applies the lowering half when its message arrives. Both end
 * in ShowState, so the animator is written even when the state has not changed.
 */
#include "vehicles/air/AirLandingGear.h"

#include <cstdio>
#include <string>

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void AirLandingGear::Reflect(engine::TypeInfo& t) {
  t.Field("raiseAtAltitude", &AirLandingGear::raiseAtAltitude);
  t.Field("lowerAtAltitude", &AirLandingGear::lowerAtAltitude);
  t.Method("PlaneWheelLowed", &AirLandingGear::PlaneWheelLowed);
}

namespace {
std::string Metres(float altitude) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(altitude));
  return text;
}
}  // namespace

void AirLandingGear::Start() {
  m_Plane = engine::Ref<AirCraftController>(GetComponent<AirCraftController>());
  m_Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  m_Rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  NotificationCenter::DefaultCenter()->AddObserver(this, "PlaneWheelLowed");
}

void AirLandingGear::Update() {
  AirCraftController* plane = m_Plane.Get();
  engine::Rigidbody* body = m_Rigidbody.Get();
  if (!plane || !body) return;
  const float vy = body->velocity().y;
  // Altitude and direction must agree. With both thresholds at 40, climbing through 41 raises the
  // gear, and at 39 it comes down only while vy is negative, so level flight near the threshold
  // does not flip it.
  if (m_State == GearState::Lowered && plane->Altitude > raiseAtAltitude && vy > 0) {
    m_State = GearState::Raised;
    engine::Log::Info("Landing gear Raised at " + Metres(plane->Altitude) + " m");
  } else if (m_State == GearState::Raised && plane->Altitude < lowerAtAltitude && vy < 0) {
    Lower();
  }
  ShowState();
}

void AirLandingGear::PlaneWheelLowed() {
  // The lowering rule, now rather than next frame: a plane still high or climbing keeps its gear up.
  AirCraftController* plane = m_Plane.Get();
  engine::Rigidbody* body = m_Rigidbody.Get();
  if (m_State == GearState::Raised && plane && body && plane->Altitude < lowerAtAltitude && body->velocity().y < 0)
    Lower();
  ShowState();
}

void AirLandingGear::Lower() {
  m_State = GearState::Lowered;
  const float altitude = m_Plane ? m_Plane->Altitude : 0;
  engine::Log::Info("Landing gear Lowered at " + Metres(altitude) + " m");
}

void AirLandingGear::ShowState() {
  if (engine::Animator* animator = m_Animator.Get()) {
    // The enum's own values, -1 and 1, are what the animator receives, so renumbering GearState
    // changes its input.
    animator->SetInteger("GearState", static_cast<int>(m_State));
  } else if (!warned_) {
    // Limits the error to one entry, since this runs on each frame.
    warned_ = true;
    engine::Log::Error("AirLandingGear: no animator on " + gameObject()->name() + ", the gear is not shown", name());
  }
}
