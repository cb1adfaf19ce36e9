#pragma once
// Tweens a transform's rotation (world or local) towards Euler angles in degrees.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// How the end angles are read:
//  Fast           the shortest way to the end rotation, never more than half a turn per axis;
//  FastBeyond360  the full numeric difference between the start angles and the end angles (-360 is one whole turn);
//  WorldAxisAdd   the end angles are a turn added about the axes of the space the rotation lives in (world, or the
//                 parent's for a local rotation);
//  LocalAxisAdd   the end angles are a turn added about the object's own axes.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };
ENGINE_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd)

class RotationTween final : public Tween {
 public:
  RotationTween(Transform* transform, bool local, Vector3 endEuler, float duration, RotateMode mode);
  RotateMode Mode() const { return mode_; }

 protected:
  void Startup() override;
  void Render(float localTime, int loopIndex, bool wrapped) override;

 private:
  Quaternion Read() const;
  void Write(const Quaternion& q) const;

  Ref<Transform> transform_;
  bool local_;
  Vector3 end_;
  RotateMode mode_;
  Quaternion startQ_ = Quaternion::Identity();
  Quaternion endQ_ = Quaternion::Identity();
  Vector3 startEuler_{};
  Vector3 change_{};
  float stepAngle_ = 0;  // Fast mode: one pass as an angle about stepAxis_, for incremental loops
  Vector3 stepAxis_ = Vector3::Right();
};

}  // namespace engine
