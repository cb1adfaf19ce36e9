#pragma once
// Moves the model-preview camera to this view's stored place whenever the view is switched on.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class CraneModelShowCameraInfo : public engine::Behaviour {
  ENGINE_TYPE(CraneModelShowCameraInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Vector3 targetPosition{};
  engine::Ref<engine::Camera> camera;

  void Start() override { FindCamera(); }
  void OnEnable() override;
  // Authoring: the camera's current place becomes this view's.
  void ReadTargetCamera();

 private:
  void FindCamera();
};
