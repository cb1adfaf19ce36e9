#include "missions/triggers/EndTriger.h"

#include "core/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(EndTriger)

void EndTriger::OnTriggerEnter(engine::Collider* other) { if (IsPlayer(other)) NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete"); }
