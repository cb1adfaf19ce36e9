/*
 * Starts itself through StartNode, so its chain counts towards the depth limit.
 */
#include "missions/nodes/NodeStart.h"

void NodeStart::Start() {
  if (!doOnce) return;
  doOnce = false;
  MissionInit();
  StartNode(this);
}

void NodeStart::MissionStart() {
  MissionNode::MissionStart();
  Invoke("MissionComplete", 0.05f);
}
