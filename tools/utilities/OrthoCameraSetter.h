#pragma once
// Makes the camera on its object an orthographic one that spans 0 to the target height and starts at x 0.
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class OrthoCameraSetter : public engine::Behaviour {
  ENGINE_TYPE(OrthoCameraSetter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Camera> camera;
  int targetWidth = 1024;
  int targetHeight = 768;
  static inline engine::Vector2 screenSize;

  void Start() override;
};
