#pragma once
// A developer script with test fields for the spline adapter; its frame callbacks do nothing.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/spline/Spline.h"

class SplineAdapterTestDemo : public engine::Behaviour {
  ENGINE_TYPE(SplineAdapterTestDemo, engine::Behaviour)
 public:
  struct TFState {
    ENGINE_RECORD(TFState)
    static void Reflect(engine::TypeInfo& t) {
      t.Field("seg", &TFState::seg);
      t.Field("_tf", &TFState::_tf);
      t.Field("step", &TFState::step);
    }
    // With a control point set, its distance from the start as a fraction of the length (kept in `_tf`).
    float tf() {
      if (engine::SplineControlPoint* p = seg.Get()) {
        const engine::Spline* s = p->spline();
        const float length = s ? s->Length() : 0.0f;
        _tf = length > 0 ? p->Distance() / length : 0.0f;
      }
      return _tf;
    }
    engine::Ref<engine::SplineControlPoint> seg;
    float _tf = 0;
    float step = 0;
  };

  static void Reflect(engine::TypeInfo& t) {
    t.Field("spline", &SplineAdapterTestDemo::spline)
        .Field("tfpoints", &SplineAdapterTestDemo::tfpoints)
        .Field("targetPoint", &SplineAdapterTestDemo::targetPoint)
        .Field("segmentPoint", &SplineAdapterTestDemo::segmentPoint)
        .Field("pointCount", &SplineAdapterTestDemo::pointCount)
        .Field("nearstPoint", &SplineAdapterTestDemo::nearstPoint)
        .Field("nearstTf", &SplineAdapterTestDemo::nearstTf);
  }

  engine::Ref<engine::Spline> spline;
  std::vector<TFState> tfpoints;
  engine::Ref<engine::Transform> targetPoint;
  engine::Ref<engine::SplineControlPoint> segmentPoint;
  int pointCount = 8;
  engine::Vector3 nearstPoint{};
  float nearstTf = 0;

 private:
  engine::Vector3 tempVector_{};
};
