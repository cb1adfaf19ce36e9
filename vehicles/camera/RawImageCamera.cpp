/*
 * Subscribes to "ResetCamera_Model" at start; the handler has an empty body.
 */
#include "vehicles/camera/RawImageCamera.h"

#include "core/hub/NotificationCenter.h"

void RawImageCamera::Start() { NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera_Model"); }
