#pragma once
// Fills or empties an image in timed steps of game time, then switches itself off; enabling it starts a new run.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class MaskMoving : public engine::Behaviour {
  ENGINE_TYPE(MaskMoving, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float eachtime = 0.35f;
  float speed = 0.05f;
  engine::Ref<engine::Image> image;
  float totalLenth = 0;
  float duringTime = 0;
  bool isshow = true;

  void Update() override;
};
