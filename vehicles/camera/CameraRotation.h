#pragma once
// A mouse orbit for test scenes: yaw and pitch follow drags of the immediate-mode overlay, the scroll wheel zooms.
#include "engine/object/Component.h"

class CameraRotation : public engine::Behaviour {
  ENGINE_TYPE(CameraRotation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float X = 0, Y = 0;  // yaw and pitch, degrees
  float Speed = 0.2f;
  float MaxY = 60, MinY = -10;

  void Start() override { Apply(); }
  void OnGUI() override;

 private:
  void Apply();
};
