#pragma once
#include "engine/object/Enum.h"

namespace engine {

// The limbs an inverse-kinematics pass can place.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
ENGINE_ENUM(AvatarIKGoal, LeftFoot, RightFoot, LeftHand, RightHand)

}  // namespace engine
