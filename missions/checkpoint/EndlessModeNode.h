#pragma once
// What the two endless checkpoint modes share: one ring at a time a random distance ahead along the roads; each
// ring passed places the next and sets the level clock to the time allowed for the new stretch, which shrinks as
// more rings are passed. The run ends by the level's time-out (or another branch of the level).
#include "engine/object/Ref.h"
#include "missions/checkpoint/RingPlacer.h"
#include "missions/nodes/MissionNode.h"

class EndlessModeNode : public MissionNode {
  ENGINE_TYPE(EndlessModeNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<RingPlacer> randomRingAdder;
  float speedIncreaseInterval = 1;
  float speedIncreaseMulti = 0;
  float nowSpeed = 10;
  float nowIntervalTime = 30;
  float MinDiatance = 100;
  float MaxDiatance = 1000;
  float nowDiatance = 100;

  void MissionStart() override;
  void EnterMessage(engine::GameObject* target);
  float GetRandomDiatance();
  float GetNowIntervalTime();

 protected:
  // The roads the placer walks.
  virtual std::vector<engine::Ref<engine::Spline>> Roads() const = 0;
  // One more ring passed, for the achievements.
  virtual void CountRing() {}
  virtual void AfterStart() {}
  void SetLevelTime(float seconds);
};
