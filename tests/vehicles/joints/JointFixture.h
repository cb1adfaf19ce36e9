#pragma once
// Joints on fresh objects at the test kit's 1/60 s frames. One frame is stepped first, so the frame clock a joint
// reads outside its own update is a real frame's.
#include <limits>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "vehicles/joints/JointItem.h"
#include "vehicles/joints/MoveLocalItem.h"

namespace joints_test {

inline constexpr float kFar = std::numeric_limits<float>::max();

class JointFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override { Step(); }

  // A joint on the z axis of a new object, resting at `value`.
  template <class T = MoveLocalItem>
  T* MakeJoint(const std::string& name, float low, float high, float speed, float value = 0) {
    auto* joint = engine::GameObject::Create(name)->AddComponent<T>();
    joint->actionLimit = {low, high};
    joint->actionSpeed = speed;
    joint->SetCurrentValue(value);
    return joint;
  }
};

}  // namespace joints_test
