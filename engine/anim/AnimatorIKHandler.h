#pragma once
// A component that places limbs in the animator's inverse-kinematics pass: every enabled behaviour on the
// animator's object that also derives from this class is called once per animator update, after the states
// advanced, and sets goals with Animator::SetIKPosition and friends.
namespace engine {

class AnimatorIKHandler {
 public:
  virtual ~AnimatorIKHandler() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
