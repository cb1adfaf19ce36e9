#pragma once
// The screen orientations by name, for scene and template fields and log lines.
#include "engine/device/Device.h"
#include "engine/object/Enum.h"

namespace engine {
ENGINE_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation)
}  // namespace engine
