#pragma once
// The plane's damage: three hits on the plane's own parts (`uper` and below) set it on fire, 2 s later it blows up
// and breaks apart, and 1 s after that the level takes over the crash. Water splashes on the first entries into
// water. At the level's end the plane falls silent. A touchdown after a flight, faster than `maxTouchdownSpeed`
// along the nose or sinking faster than `maxTouchdownSinkSpeed` (m/s), destroys the plane as the third hit does.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Template.h"

class AirplaneAudio;

class AirCraftState : public engine::Behaviour {
  ENGINE_TYPE(AirCraftState, engine::Behaviour)
 public:
  enum class HelicoperState : int { Land = 0, Fly = 1, Destroying = 2, Destroy = 3 };
  ENGINE_NESTED_ENUM(HelicoperState, Land, Fly, Destroying, Destroy)
  using HelicopterEvent = engine::Event<>;
  static void Reflect(engine::TypeInfo& t);

  int hp = 3;
  float maxHeight = 80;  // not read
  HelicoperState state = HelicoperState::Land;
  std::shared_ptr<engine::Template> hitEffect, fireEffct, expoEffct, waterEffect;
  std::vector<engine::Ref<engine::GameObject>> breakBodys;
  engine::Ref<engine::Transform> uper;
  engine::Ref<engine::Transform> center;
  float powerValue = 0;  // not read
  engine::Ref<engine::Rigidbody> rigibody;
  HelicopterEvent onDestroy, onHit, onLand, onFly;  // the last two are never raised
  int waterumber = 4;
  engine::Ref<AirplaneAudio> airplaneAudio;
  float maxTouchdownSpeed = 65;
  float maxTouchdownSinkSpeed = 6;

  void StartDestory();
  void SetDestory();
  void OnHeilicopterHit();
  void OnHeilicopterDestroy();
  void ShowGameOver();
  void OnGameEnd();

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  // Creates an effect, or names the missing part and skips the step.
  engine::GameObject* Effect(const std::shared_ptr<engine::Template>& effect, const char* part,
                             const engine::Vector3& at, const engine::Quaternion& rotation,
                             engine::Transform* parent = nullptr);
  void CheckTouchdown(const engine::Vector3& velocity);
  bool subscribed_ = false;
  float airborneTime_ = 0;
  engine::Vector3 approach_;  // the velocity as the last step began  // since no wheel touched the ground; a bump on the take-off run is no landing
};
