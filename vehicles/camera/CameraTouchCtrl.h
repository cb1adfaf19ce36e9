#pragma once
// The garage camera's touch orbit: "TX"/"TY" turn the pivot within its limits, an idle auto rotation turns it by
// itself (bouncing between horizontal limits narrower than a full turn), and "ResetCamera" returns it.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class CameraTouchCtrl : public engine::Behaviour {
  ENGINE_TYPE(CameraTouchCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> cameraTransform;
  bool touchRotation = true;
  float speed = 0.5f;
  engine::Vector3 angle, nowAngle, oldAngle;
  float scale = 1;
  engine::Vector2 verticalLimit{5, 80};
  engine::Vector2 horizontalAngleLimit{0, 360};
  bool autoRotation = true;
  float autoRotationSpeed = 3;
  float xInput = 0;

  void Start() override;
  void Update() override;
  void ResetCamera();
  void ToggleCameraControl(bool _touchRotation, bool _autoRotation);
  // The pitch fold and the limits.
  void Clamp();
};
