#include "vehicles/camera/RawImageCamera.h"

#include "core/NotificationCenter.h"

ENGINE_REGISTER(RawImageCamera)

void RawImageCamera::Start() { NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera_Model"); }
