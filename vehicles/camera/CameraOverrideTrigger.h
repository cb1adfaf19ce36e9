#pragma once
// A volume whose leaving returns the follow camera to the chase view.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/camera/SmoothFollow.h"

class CameraOverrideTrigger : public engine::Behaviour {
  ENGINE_TYPE(CameraOverrideTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string cameraName = "PlaneInside";
  std::string oldCameraName;
  engine::Ref<SmoothFollow> scamera;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
