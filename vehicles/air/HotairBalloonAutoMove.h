#pragma once
// A balloon over the city: drifts between authored positions and keeps turning its back to the camera.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class HotairBalloonAutoMove : public engine::Behaviour {
  ENGINE_TYPE(HotairBalloonAutoMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool requireMainCamera = true;
  engine::Vector3 targetForward;
  int direction = 1;  // -1 faces the target
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> current;
  bool useAutoMove = false;
  engine::Vector3 dest;
  float moveSpeed = 20;
  std::vector<engine::Ref<engine::Transform>> bolloonPositions;
  float minScale = 0.5f;
  float maxScale = 3;

  engine::Vector3 GetRandomPosition();
  void TurnAway();

  void Start() override;
  void Update() override;
};
