#pragma once
// Binds a limb goal to the transform of the bone that ends that limb; after the inverse-kinematics pass the bone
// is moved towards the goal by the goal's weights.
#include "engine/anim/AvatarIKGoal.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct AnimatorIKBone {
  ENGINE_RECORD(AnimatorIKBone)
  static void Reflect(TypeInfo& t) {
    t.Field("goal", &AnimatorIKBone::goal);
    t.Field("bone", &AnimatorIKBone::bone);
  }
  AvatarIKGoal goal = AvatarIKGoal::LeftHand;
  Ref<Transform> bone;
};

}  // namespace engine
