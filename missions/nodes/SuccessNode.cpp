#include "missions/nodes/SuccessNode.h"

#include "core/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(SuccessNode)

void SuccessNode::MissionStart() {
  MissionNode::MissionStart();
  if (doOnce) {
    doOnce = false;
    MissionComplete();
  }
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->ToggleSkipButton(false);
}

void SuccessNode::MissionComplete() { NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete"); }
