/*
 * Start schedules the destruction with the dalaySecond of that moment; later changes have no
 * effect.
 */
#include "core/util/DelayDistroy.h"

#include "engine/object/GameObject.h"

void DelayDistroy::Start() { engine::Destroy(gameObject(), dalaySecond); }
