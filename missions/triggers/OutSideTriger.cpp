#include "missions/triggers/OutSideTriger.h"

#include "core/NotificationCenter.h"
#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(OutSideTriger)

void OutSideTriger::OnTriggerEnter(engine::Collider* other) { if (IsPlayer(other)) NotificationCenter::DefaultCenter()->PostNotification(this, "OutSide"); }
