#pragma once
// The plane's endless run: rings along the flight paths, with small rings between them that count as stars.
#include "missions/checkpoint/EndlessModeNode.h"

class PlaneMode : public EndlessModeNode {
  ENGINE_TYPE(PlaneMode, EndlessModeNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  PlaneMode() { MinDiatance = 500; }

  void SmallPointEnterMessage(engine::GameObject* target);
  void SetCamera();

 protected:
  std::vector<engine::Ref<engine::Spline>> Roads() const override;
  void CountRing() override;
  void AfterStart() override { SetCamera(); }
};
