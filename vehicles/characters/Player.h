#pragma once
// A walking character on a character controller: walks with the vertical axis, turns with the horizontal one (the
// other way round while walking backwards, its body facing back), and keeps falling under gravity.
#include "engine/anim/Animator.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/CharacterController.h"

class Player : public engine::Behaviour {
  ENGINE_TYPE(Player, engine::Behaviour)
 public:
  enum class PlayerState { stand = 0, walk = 1 };
  ENGINE_NESTED_ENUM(PlayerState, stand, walk)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::CharacterController> controller;
  engine::Ref<engine::Transform> body;
  float speed = 6;     // m/s
  float gravity = 20;  // m/s^2
  PlayerState state = PlayerState::stand;
  engine::Vector3 moveDirection;

  void Start() override;
  void Update() override;
};
