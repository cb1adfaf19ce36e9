#pragma once
// The small car's ring placer: each ring stands at the end of a random stretch along the traffic roads, facing
// back against the direction of travel.
#include "missions/checkpoint/RingPlacer.h"

class RandomRingAdder : public RingPlacer {
  ENGINE_TYPE(RandomRingAdder, RingPlacer)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void GetNextPointOver() override;

 protected:
  float StartRadius() const override { return 50; }
};
