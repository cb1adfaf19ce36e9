#include "missions/nodes/CompleteOneMission.h"

#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(CompleteOneMission)

void CompleteOneMission::MissionStart() {
  MissionNode::MissionStart();
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionIndex);
  MissionNode::MissionComplete();
}
