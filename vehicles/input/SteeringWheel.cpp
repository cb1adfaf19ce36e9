/*
 * Turns dragging around a wheel into a steering axis. Each drag event adds its change of angle to
 * zAngle, and Update draws that angle, lets it return to 0 after release and writes the axis.
 */
#include "vehicles/input/SteeringWheel.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

void SteeringWheel::Reflect(engine::TypeInfo& t) {
  t.Field("m_MaxSteerAngle", &SteeringWheel::m_MaxSteerAngle);
  t.Field("m_BackSpeed", &SteeringWheel::m_BackSpeed);
  t.Field("axisName", &SteeringWheel::axisName);
}

engine::Vector2 SteeringWheel::WheelPosition() const {
  engine::Vector3 p = transform()->position();
  return {p.x, p.y};
}

void SteeringWheel::Start() { savePosition = WheelPosition(); }

void SteeringWheel::OnPointerDown(engine::PointerEventData& e) {
  oldDir = (e.position - savePosition).Normalized();
  isDraging = true;
}

void SteeringWheel::OnDrag(engine::PointerEventData& e) {
  savePosition = WheelPosition();
  newDir = (e.position - savePosition).Normalized();
  // Rounding can push the dot product just past 1, where acos would return NaN.
  float dot = engine::Mathf::Clamp(newDir.x * oldDir.x + newDir.y * oldDir.y, -1.0f, 1.0f);
  float a = std::acos(dot) * engine::Mathf::Rad2Deg;
  // The cross product gives the side: from up (0, 1) to right (1, 0) it is 1, so a stays +90 and
  // zAngle drops by 90.
  if (newDir.x * oldDir.y - newDir.y * oldDir.x < 0) a = -a;
  zAngle = engine::Mathf::Clamp(zAngle - a, -m_MaxSteerAngle, m_MaxSteerAngle);
  oldDir = newDir;
}

void SteeringWheel::Update() {
  if (!isDraging) zAngle = engine::Mathf::MoveTowards(zAngle, 0, m_BackSpeed * engine::Time::deltaTime());
  transform()->SetEulerAngles({0, 0, zAngle});
  dir = m_MaxSteerAngle != 0 ? zAngle / m_MaxSteerAngle : 0;
  // Negated so that a clockwise turn, which makes zAngle negative, writes a positive value.
  valueAxis.Write(-dir);
}
