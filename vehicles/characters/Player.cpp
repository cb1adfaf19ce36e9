/*
 * Each frame turns the two input axes into one velocity, a body turn, a heading change and an
 * animation trigger, then hands the movement to the character controller looked up in Start. The
 * velocity's vertical part is carried from frame to frame, while its horizontal part is rebuilt
 * from the current heading and input.
 */
#include "vehicles/characters/Player.h"

#include "engine/axes/VirtualInput.h"
#include "engine/core/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void Player::Reflect(engine::TypeInfo& t) {
  t.Field("animator", &Player::animator);
  t.Field("body", &Player::body);
  t.Field("speed", &Player::speed);
  t.Field("gravity", &Player::gravity);
  t.Field("state", &Player::state);
}

void Player::Start() {
  controller = engine::Ref<engine::CharacterController>(GetComponent<engine::CharacterController>());
}

void Player::Update() {
  const float dt = engine::Time::deltaTime();
  const float v = engine::VirtualInput::GetAxis("Vertical");
  const float h = engine::VirtualInput::GetAxis("Horizontal");
  // The vertical speed is never reset on the ground, so a walk off a ledge falls ever faster.
  moveDirection = engine::Vector3{0, moveDirection.y, 0} + transform()->forward() * (v * speed);
  moveDirection.y -= gravity * dt;
  // Backwards walking mirrors the turn: with v = -1 and h = 1, d is -1 and the character turns at
  // -100 degrees a second.
  const float d = v < 0 ? -h : h;
  if (engine::Transform* b = body.Get()) {
    if (v > 0)
      b->SetLocalRotation(engine::Quaternion::Lerp(b->localRotation(), engine::Quaternion::Identity(), 5 * dt));
    else if (v < 0)
      b->SetLocalRotation(engine::Quaternion::Lerp(b->localRotation(), engine::Quaternion::Euler({0, 180, 0}), 5 * dt));
  }
  transform()->Rotate(engine::Vector3{0, d * 100 * dt, 0});
  const PlayerState next = (v != 0 || d != 0) ? PlayerState::walk : PlayerState::stand;
  // The trigger fires on a change of state only, so a held key does not restart the transition
  // every frame.
  if (next != state) {
    state = next;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(state == PlayerState::walk ? "Walk" : "Stand");
  }
  if (engine::CharacterController* c = controller.Get()) c->Move(moveDirection * dt);
}
