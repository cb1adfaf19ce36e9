#pragma once
#include "engine/object/Enum.h"

namespace engine {

// The joints an inverse-kinematics pass can bend towards a hint position.
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };
ENGINE_ENUM(AvatarIKHint, LeftKnee, RightKnee, LeftElbow, RightElbow)

}  // namespace engine
