#pragma once
// Tween shortcuts on transforms. Each tween takes the transform as its target: it is dropped once the transform's
// object is destroyed, and Tween::Kill(transform) stops it. A null transform gives a tween that does nothing.
#include "engine/core/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"

namespace engine {

class TransformTween {
 public:
  // World position, whole or one axis (the other axes are left to whatever else moves them).
  static TweenPtr Move(Transform* t, Vector3 end, float duration);
  static TweenPtr MoveX(Transform* t, float end, float duration);
  static TweenPtr MoveY(Transform* t, float end, float duration);
  static TweenPtr MoveZ(Transform* t, float end, float duration);
  // Local position.
  static TweenPtr LocalMove(Transform* t, Vector3 end, float duration);
  static TweenPtr LocalMoveX(Transform* t, float end, float duration);
  static TweenPtr LocalMoveY(Transform* t, float end, float duration);
  static TweenPtr LocalMoveZ(Transform* t, float end, float duration);
  // Rotation to Euler angles in degrees.
  static TweenPtr Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  // Local scale; the float form scales all three axes alike.
  static TweenPtr Scale(Transform* t, Vector3 end, float duration);
  static TweenPtr Scale(Transform* t, float end, float duration);
  // Shakes of the local position (strength in units) or local rotation (strength in degrees); the strength fades
  // out over the shake, which ends where it began.
  static TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                                bool snapping = false);
  static TweenPtr ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                                float randomness = 90, bool snapping = false);
  static TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                float randomness = 90);
  static TweenPtr ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                                float randomness = 90);
};

}  // namespace engine
