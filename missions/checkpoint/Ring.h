#pragma once
// A checkpoint ring: the player's vehicle passing through it sends `EnterSendMassage` with the vehicle up the
// ring's hierarchy (to the mode node), plays its sound and leaves an effect; a ring counts once. While it stands
// it is a target of the guide arrow.
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"

class Ring : public engine::Behaviour {
  ENGINE_TYPE(Ring, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::Template> eatEffect;
  std::string eatSound = "Checkpoint";
  engine::Ref<engine::GameObject> playerObj;
  engine::Ref<engine::SplineControlPoint> target;
  std::string EnterSendMassage = "EnterMessage";
  bool useRotate = false;  // no behaviour
  bool useArrow = true;
  bool doOnce = true;

  void GetTarget(engine::Spline* road, float tf);
  void SendEnterMessage();

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
