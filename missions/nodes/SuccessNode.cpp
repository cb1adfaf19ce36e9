/*
 * Posts the end message on the first start only, while every start hides the skip button if a
 * level rule exists.
 */
#include "missions/nodes/SuccessNode.h"

#include "core/hub/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

void SuccessNode::MissionStart() {
  MissionNode::MissionStart();
  if (doOnce) {
    doOnce = false;
    MissionComplete();
  }
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->ToggleSkipButton(false);
}

void SuccessNode::MissionComplete() { NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete"); }
