#pragma once
// Shakes a transform's local position (or local rotation, in degrees) around where it stood when the shake began,
// and ends exactly there.
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween final : public Tween {
 public:
  enum class Channel { Position, Rotation };

  // vibrato: direction changes per second; randomness: 0..180 degrees, how far each new direction strays from
  // straight back; snapping: positions rounded to whole units. The strength falls to 0 over the shake.
  ShakeTween(Transform* transform, Channel channel, float duration, Vector3 strength, int vibrato, float randomness,
             bool snapping);

 protected:
  void Startup() override;
  void Render(float localTime, int loopIndex, bool wrapped) override;

 private:
  Ref<Transform> transform_;
  Channel channel_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  Vector3 origin_{};
  Quaternion originRotation_ = Quaternion::Identity();
  std::vector<Vector3> points_;  // offsets at evenly spaced instants; the last one is zero
};

}  // namespace engine
