#pragma once
// A trigger volume that switches the follow camera's view while the player's vehicle is inside it.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/camera/SmoothFollow.h"

class CameraTriggrt : public engine::Behaviour {
  ENGINE_TYPE(CameraTriggrt, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string cameraName = "Cam2";
  std::string oldCameraName;
  engine::Ref<SmoothFollow> scamera;
  bool isForkLift = false;
  bool autoBack = false;

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void AutoBack();

 private:
  bool Counts(engine::Collider* other) const;
};
