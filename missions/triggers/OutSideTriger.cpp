/*
 * Hands the event to the notification centre and takes no further action itself.
 */
#include "missions/triggers/OutSideTriger.h"

#include "core/hub/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

void OutSideTriger::OnTriggerEnter(engine::Collider* other) {
  if (IsPlayer(other)) NotificationCenter::DefaultCenter()->PostNotification(this, "OutSide");
}
