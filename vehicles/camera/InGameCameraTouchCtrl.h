#pragma once
// The in-game touch orbit of a camera pivot, read from the touch-joystick layer; it also turns slowly by itself.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class InGameCameraTouchCtrl : public engine::Behaviour {
  ENGINE_TYPE(InGameCameraTouchCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> rotaCamera;
  float speed = 0.5f;
  engine::Vector3 angle, nowAngle, oldAngle;
  float scale = 1;
  std::string axisName_X = "TX", axisName_Y = "TY";
  bool useRota = true;

  void Start() override;
  void Update() override;
  void ResetCamera() { angle = nowAngle = oldAngle; }
};
