#pragma once
// The model-preview camera that renders into an image; the garage's crane view reads `camera`.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

class RawImageCamera : public engine::Behaviour {
  ENGINE_TYPE(RawImageCamera, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("camera", &RawImageCamera::camera); }
  engine::Ref<engine::Camera> camera;

  void Start() override;
  void ResetCamera_Model() {}
};
