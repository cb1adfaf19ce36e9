#pragma once
// Moves the main camera to a stored local position whenever its object is shown: a garage panel that wants the
// vehicle seen from one side carries it.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

class ShowCarCameraInfo : public engine::Behaviour {
  ENGINE_TYPE(ShowCarCameraInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 targetPosition;
  static constexpr float tweenTime = 0.5f;

  void OnEnable() override;
  // Authoring: the main camera's current local position becomes the target.
  void ReadTargetCamera();
};
