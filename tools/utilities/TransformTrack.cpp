/*
 * Each frame reads a source transform and a follower, mixes their values axis by axis and writes
 * the result to the follower. Position and rotation are handled separately, each with its own pair
 * of transforms, factors and choice of space, and GetTargetValue does the mixing for both.
 * `tempValue` is scratch space shared by the two halves.
 */
#include "tools/utilities/TransformTrack.h"

#include "engine/object/TypeInfo.h"

void TransformTrack::Reflect(engine::TypeInfo& t) {
  t.Field("targetTrackPositionTransform", &TransformTrack::targetTrackPositionTransform);
  t.Field("currentPositionTransform", &TransformTrack::currentPositionTransform);
  t.Field("trackPositionFlag", &TransformTrack::trackPositionFlag);
  t.Field("trackPositionUseLocalSpace", &TransformTrack::trackPositionUseLocalSpace);
  t.Field("targetTrackRotationTransform", &TransformTrack::targetTrackRotationTransform);
  t.Field("currentRotationTransform", &TransformTrack::currentRotationTransform);
  t.Field("trackRotationFlag", &TransformTrack::trackRotationFlag);
  t.Field("trackRotationUseLocalSpace", &TransformTrack::trackRotationUseLocalSpace);
  t.Method("TrackInfo", &TransformTrack::TrackInfo);
  t.Method("AuthoringSetUp", &TransformTrack::AuthoringSetUp);
}

// A factor is both switch and multiplier, so a negative one acts like 0 and cannot mirror an axis.
// Target (4, 5, 8), source (1, 2, 3) and factors (1, 0, 0.5) give (4, 2, 4).
engine::Vector3 TransformTrack::GetTargetValue(const engine::Vector3& target, const engine::Vector3& source,
                                               const engine::Vector3& f) {
  return {f.x > 0 ? target.x * f.x : source.x, f.y > 0 ? target.y * f.y : source.y,
          f.z > 0 ? target.z * f.z : source.z};
}

void TransformTrack::TrackInfo() {
  // Both ends must be set, otherwise this half is skipped and the rotation half still runs.
  if (auto *from = targetTrackPositionTransform.Get(), *to = currentPositionTransform.Get(); from && to) {
    const bool local = trackPositionUseLocalSpace;
    // The follower's value is read in the space it will be written in, so that axes left alone
    // come back unchanged.
    tempValue = local ? to->localPosition() : to->position();
    targetPositionValue = GetTargetValue(local ? from->localPosition() : from->position(), tempValue, trackPositionFlag);
    local ? to->SetLocalPosition(targetPositionValue) : to->SetPosition(targetPositionValue);
  }
  // The factors here scale Euler angles in the same way: a source at 90 degrees with factor 0.5
  // turns the follower to 45 on that axis.
  if (auto *from = targetTrackRotationTransform.Get(), *to = currentRotationTransform.Get(); from && to) {
    const bool local = trackRotationUseLocalSpace;
    tempValue = local ? to->localEulerAngles() : to->eulerAngles();
    targetRotaitionValue =
        GetTargetValue(local ? from->localEulerAngles() : from->eulerAngles(), tempValue, trackRotationFlag);
    local ? to->SetLocalEulerAngles(targetRotaitionValue) : to->SetEulerAngles(targetRotaitionValue);
  }
}
