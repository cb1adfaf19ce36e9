/*
 * Logs a fixed text on trigger entry, whichever collider it was.
 */
#include "tools/editor/triggrttrrtrt.h"

#include "engine/core/Log.h"

void triggrttrrtrt::OnTriggerEnter(engine::Collider*) { engine::Log::Info("hhhhhh"); }
