#pragma once
// Keeps an object upright and facing away from (direction 1) or toward (-1) the main camera.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class FaceToMainCamera : public engine::Behaviour {
  ENGINE_TYPE(FaceToMainCamera, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool requireMainCamera = true;
  engine::Ref<engine::Transform> target, current;
  engine::Vector3 targetForward;
  int direction = 1;

  void Start() override;
  void Update() override;
};
