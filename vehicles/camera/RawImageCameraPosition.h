/*
 * Exposes a position, an angle and a camera reference as reflected fields, without applying them
 * to the camera.
 */
#pragma once
// A holder of a preview pose; its operations do nothing.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class RawImageCameraPosition : public engine::Behaviour {
  ENGINE_TYPE(RawImageCameraPosition, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    // The string is the name reflection knows the field by, so renaming the member alone does not
    // change it.
    t.Field("targetPosition", &RawImageCameraPosition::targetPosition);
    t.Field("targetAngle", &RawImageCameraPosition::targetAngle);
    t.Field("_Camera", &RawImageCameraPosition::_Camera);
  }
  engine::Vector3 targetPosition, targetAngle;
  engine::Ref<engine::Camera> _Camera;

  void SetPosition() {}
  void ReadTargetCamera() {}
};
