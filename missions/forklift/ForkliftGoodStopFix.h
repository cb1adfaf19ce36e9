#pragma once
// A second trigger on the forks: a box reaching it stops the running snap of the fork trigger where it is.
#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/forklift/ForkliftGoodPositionFix.h"

class ForkliftGoodStopFix : public engine::Behaviour {
  ENGINE_TYPE(ForkliftGoodStopFix, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("AreaColor", &ForkliftGoodStopFix::AreaColor);
    t.Field("positionFix", &ForkliftGoodStopFix::positionFix);
  }
  engine::Color AreaColor = engine::Color::Red();
  engine::Ref<ForkliftGoodPositionFix> positionFix;

  void OnTriggerEnter(engine::Collider* other) override {
    if (other && other->gameObject()->CompareTag("ForkliftBox") && positionFix) positionFix->KillFixTween();
  }
};
