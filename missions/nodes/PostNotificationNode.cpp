/*
 * Completes inside its first start; the message goes out after the base class has made its jump.
 */
#include "missions/nodes/PostNotificationNode.h"

#include "core/hub/NotificationCenter.h"

void PostNotificationNode::MissionStart() {
  MissionNode::MissionStart();
  if (!doOnce) return;
  doOnce = false;
  MissionComplete();
}

void PostNotificationNode::MissionComplete() {
  MissionNode::MissionComplete();
  NotificationCenter::DefaultCenter()->PostNotification(this, message);
}
