#pragma once
// The small car's endless run: rings along the traffic roads.
#include "missions/checkpoint/EndlessModeNode.h"

class SmallCarMode : public EndlessModeNode {
  ENGINE_TYPE(SmallCarMode, EndlessModeNode)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  std::vector<engine::Ref<engine::Spline>> Roads() const override;
  void CountRing() override;
};
