#pragma once
// Copies the position and the rotation of one transform onto another, axis by axis, scaled by per-axis factors;
// an axis whose factor is not above 0 keeps the follower's own value.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class TransformTrack : public engine::Behaviour {
  ENGINE_TYPE(TransformTrack, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 tempValue;
  engine::Ref<engine::Transform> targetTrackPositionTransform;
  engine::Ref<engine::Transform> currentPositionTransform;
  engine::Vector3 targetPositionValue;
  engine::Vector3 trackPositionFlag{1, 1, 1};
  bool trackPositionUseLocalSpace = false;
  engine::Ref<engine::Transform> targetTrackRotationTransform;
  engine::Ref<engine::Transform> currentRotationTransform;
  engine::Vector3 targetRotaitionValue;
  engine::Vector3 trackRotationFlag{1, 1, 1};
  bool trackRotationUseLocalSpace = false;

  void Update() override { TrackInfo(); }
  void TrackInfo();
  void AuthoringSetUp() { currentPositionTransform = currentRotationTransform = transform(); }
  static engine::Vector3 GetTargetValue(const engine::Vector3& target, const engine::Vector3& source,
                                        const engine::Vector3& factors);
};
