/*
 * On start, asks the engine to destroy its own object, with dalaySecond as the delay.
 */
#include "core/DelayDistroy.h"

#include "engine/object/GameObject.h"

ENGINE_REGISTER(DelayDistroy)

void DelayDistroy::Start() { engine::Destroy(gameObject(), dalaySecond); }
