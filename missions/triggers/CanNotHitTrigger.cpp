#include "missions/triggers/CanNotHitTrigger.h"

#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(CanNotHitTrigger)

void CanNotHitTrigger::OnTriggerEnter(engine::Collider* other) { (void)IsParkCube(other); }

void CanNotHitTrigger::OnTriggerExit(engine::Collider* other) { (void)IsParkCube(other); }
