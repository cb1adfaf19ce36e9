/*
 * Reports its task index if a level rule exists, and completes either way.
 */
#include "missions/nodes/CompleteOneMission.h"

#include "missions/rule/CarParkGameRule.h"

void CompleteOneMission::MissionStart() {
  MissionNode::MissionStart();
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionIndex);
  MissionNode::MissionComplete();
}
