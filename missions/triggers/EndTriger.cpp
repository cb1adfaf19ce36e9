/*
 * Announces the win as a "MissionComplete" notification rather than calling the game rule
 * directly.
 */
#include "missions/triggers/EndTriger.h"

#include "core/hub/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

void EndTriger::OnTriggerEnter(engine::Collider* other) {
  if (IsPlayer(other)) NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete");
}
