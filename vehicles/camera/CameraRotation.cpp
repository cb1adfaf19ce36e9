/*
 * Accumulates mouse drags into yaw and pitch and writes them as one world rotation, while the
 * wheel scales the object. Start applies the initial angles through the same Apply that OnGUI
 * uses.
 */
#include "vehicles/camera/CameraRotation.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/GuiEvent.h"

void CameraRotation::Reflect(engine::TypeInfo& t) {
  t.Field("X", &CameraRotation::X);
  t.Field("Y", &CameraRotation::Y);
  t.Field("Speed", &CameraRotation::Speed);
  t.Field("MaxY", &CameraRotation::MaxY);
  t.Field("MinY", &CameraRotation::MinY);
}

void CameraRotation::Apply() {
  // Yaw is the outer rotation, so pitch tilts about the already turned right axis and the horizon
  // stays level.
  transform()->SetRotation(engine::Quaternion::AngleAxis(X, engine::Vector3::Up()) *
                           engine::Quaternion::AngleAxis(Y, engine::Vector3::Right()));
}

void CameraRotation::OnGUI() {
  const engine::GuiEvent& e = engine::GuiEvent::current();
  if (e.type == engine::GuiEventType::MouseDrag) {
    // The added 360 keeps leftward drags positive before the remainder: 10 with a step of -30
    // becomes 340.
    X = std::fmod(X + Speed * e.delta.x + 360, 360.0f);
    Y = engine::Mathf::Clamp(Y + Speed * e.delta.y, MinY, MaxY);
  } else if (e.type == engine::GuiEventType::ScrollWheel) {
    // Scaling by a power makes equal scrolls equal ratios: a delta of 3 multiplies by about 1.03,
    // and -3 by about 0.97.
    transform()->SetLocalScale(transform()->localScale() * std::pow(0.99f, -e.delta.y));
  } else {
    return;
  }
  Apply();
}
