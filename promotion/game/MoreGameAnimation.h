#pragma once
// The attention look of a more-games button: one of two objects by whether the start-up list is ready, and, while
// the ready one shows, a frame animation every `timeDuration` seconds of real time followed by a named tween.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "ui/controls/UiAnimation.h"

class MoreGameAnimation : public engine::Behaviour {
  ENGINE_TYPE(MoreGameAnimation, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool hasPromote = false;
  engine::Ref<engine::GameObject> hasObject;
  engine::Ref<engine::GameObject> noObject;
  float timeDuration = 0;
  engine::Ref<UiAnimation> yoAnimation;
  float timer = 0;
  bool isPlaying = false;
  std::string uitweenname = "yojoShake";

  // The first animation plays at once.
  void Start() override { timer = timeDuration; }
  void Update() override;
  void EndPlayAnimation();
};
