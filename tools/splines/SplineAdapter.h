#pragma once
// Static helpers between the spline tools and engine::Spline, on one reading of a parameter tf in 0..1: the point
// at the distance tf × the spline's length. "Segment" is the control point that starts a stretch of curve; "local"
// is the spline object's own space. A spline without length gives no segment (and says so in the log), so the
// positions and directions read zero and the orientations the identity.
#include <functional>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/spline/Spline.h"

class SplineAdapter : public engine::Component {
  ENGINE_TYPE(SplineAdapter, engine::Component)
 public:
  static void Reflect(engine::TypeInfo&) {}

  using GetValue = std::function<engine::Vector3(const engine::Spline*, float)>;

  static engine::SplineControlPoint* TfToSegment(const engine::Spline* spline, float tf);
  // localTf: the fraction of the segment's length at which the point lies; -1 when there is no segment.
  static engine::SplineControlPoint* TfToSegment(const engine::Spline* spline, float tf, float& localTf);
  static engine::SplineControlPoint* DistanceToSegment(const engine::Spline* spline, float distance,
                                                       float& localDistance);
  static float SegmentToTF(const engine::SplineControlPoint* segment, float localF);
  static float LocalFToTF(const engine::SplineControlPoint* segment, float localF) {
    return SegmentToTF(segment, localF);
  }

  static engine::Vector3 LocalPosition(const engine::Spline* spline, float tf);
  static engine::Vector3 WorldPosition(const engine::Spline* spline, float tf);
  static engine::Vector3 LocalPosition(const engine::Spline* spline, engine::Vector3 worldPoint);
  static engine::Vector3 WorldPosition(const engine::Spline* spline, engine::Vector3 localPoint);

  static engine::Vector3 TfToForward(const engine::Spline* spline, float tf);
  static engine::Vector3 GetOrientationUpFast(const engine::Spline* spline, float tf);
  static engine::Vector3 TfToUpward(const engine::Spline* spline, float tf) { return GetOrientationUpFast(spline, tf); }
  static engine::Vector3 TfToRightward(const engine::Spline* spline, float tf);
  static engine::Vector3 GetAverangeValue(const GetValue& value, const engine::Spline* spline, float tf, float step);
  static engine::Vector3 TfToUpwardAverage(const engine::Spline* spline, float tf, float step);
  static engine::Vector3 TfToForwardAverage(const engine::Spline* spline, float tf, float step);
  static engine::Vector3 TfToRightwardAverage(const engine::Spline* spline, float tf, float step);
  static engine::Quaternion GetOrientationFast(const engine::Spline* spline, float tf, bool inverse = false);

  static engine::SplineControlPoint* GetNearestPoint(const engine::Spline* spline, engine::Vector3 worldPoint,
                                                     engine::Vector3& nearest, float& tf);
  static float GetNearestPointTF(const engine::Spline* spline, engine::Vector3 worldPoint, engine::Vector3& nearest);
  // Over the segments start .. stop (stop -1: the last); ties go to the later segment. -1 without segments.
  static float GetNearestLocalPointTF(const engine::Spline* spline, engine::Vector3 localPoint,
                                      engine::Vector3& nearest, int startSegmentIndex, int stopSegmentIndex);
  static void ForceRefresh(engine::Spline* spline);
};
