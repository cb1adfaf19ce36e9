/*
 * Tests colliders that enter or leave with IsParkCube and ignores the answer.
 */
#include "missions/triggers/CanNotHitTrigger.h"

#include "missions/rule/CarParkGameRule.h"

void CanNotHitTrigger::OnTriggerEnter(engine::Collider* other) { (void)IsParkCube(other); }

void CanNotHitTrigger::OnTriggerExit(engine::Collider* other) { (void)IsParkCube(other); }
