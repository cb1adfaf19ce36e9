#include "missions/triggers/DeadZone.h"

#include "missions/rule/CarParkGameRule.h"

ENGINE_REGISTER(DeadZone)

void DeadZone::OnTriggerEnter(engine::Collider* other) { if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.CarDead(); }); }

void DeadZone::OnTriggerExit(engine::Collider* other) { if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.CarDead(); }); }
