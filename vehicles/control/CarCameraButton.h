#pragma once
// Marks a panel's camera button with the view it stands for; nothing reads the name.
#include <string>

#include "engine/object/Component.h"

class CarCameraButton : public engine::Behaviour {
  ENGINE_TYPE(CarCameraButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("cameraName", &CarCameraButton::cameraName); }
  std::string cameraName;
};
