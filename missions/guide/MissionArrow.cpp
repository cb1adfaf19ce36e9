/*
 * Places, turns and scales the arrow once per frame. The tilt worked out at the end of LateUpdate
 * is stored in angleOffset and applied by the next frame's Rotate, so it lags one frame.
 */
#include "missions/guide/MissionArrow.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "vehicles/control/UserVehicles.h"

void MissionArrow::Reflect(engine::TypeInfo& t) {
  t.Field("target", &MissionArrow::target);
  t.Field("lookTarget", &MissionArrow::lookTarget);
  t.Field("angleOffset", &MissionArrow::angleOffset);
  t.Field("value1", &MissionArrow::value1);
  t.Field("value2", &MissionArrow::value2);
  t.Field("show", &MissionArrow::show);
  t.Field("arrowMat", &MissionArrow::arrowMat);
}

void MissionArrow::ChangeColor(const engine::Color& color) {
  if (arrowMat) arrowMat->SetColor("_Color", color);
}

void MissionArrow::LateUpdate() {
  engine::Transform* self = transform();
  UserVehicles* vehicles = UserVehicles::unSafeSington();
  if (!lookTarget || !vehicles || !vehicles->nowUserCar) {
    // Zero scale hides the arrow while this component keeps running and can show it again.
    self->SetLocalScale(engine::Vector3::Zero());
    return;
  }
  // Without an authored anchor (the level places the vehicle) the arrow floats above the current vehicle.
  engine::Transform* anchor = target ? target.Get() : vehicles->nowUserCar->transform();
  self->SetPosition(target ? anchor->position() : anchor->position() + engine::Vector3{0, 3, 0});
  self->LookAt(lookTarget->position());
  // Only the yaw is kept, so a higher or lower target does not pitch the arrow.
  self->SetEulerAngles({0, self->eulerAngles().y, 0});
  self->Rotate(angleOffset);

  engine::Vector3 p = lookTarget->position();
  p.y = self->position().y;
  engine::Vector3 flat = p - self->position();
  flat.y = 0;
  const float distance = flat.Magnitude();
  const bool visible = show && distance >= 20 && distance <= 5000;
  self->SetLocalScale(visible ? engine::Vector3::One() : engine::Vector3::Zero());

  engine::Vector3 a = anchor->forward();
  a.y = 0;
  engine::Vector3 b = self->forward();
  b.y = 0;
  const float angle = engine::Vector3::Angle(a.Normalized(), b.Normalized());
  // k is 1 along or against the anchor's heading and 0 at right angles to it. At 45 degrees k is
  // 0.5, so value1 = 15 and value2 = 20 give x = 7.5 and z = 10.
  const float k = std::abs(angle - 90) / 90;
  angleOffset.x = k * value1;
  angleOffset.z = (1 - k) * value2;
}
