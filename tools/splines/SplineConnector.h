#pragma once
// Authoring tool: joins the splines of `sourceSplineList` whose ends meet (within `connectMaxOffset`), the longer
// one taking the other's control points; joined splines are destroyed and leave the list.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/spline/Spline.h"

enum class SplineConnectorType { LastConnectFirst = 0, FirstConnectFirst = 1, LastConnectLast = 2 };
ENGINE_ENUM(SplineConnectorType, LastConnectFirst, FirstConnectFirst, LastConnectLast)

class SplineConnector : public engine::Behaviour {
  ENGINE_TYPE(SplineConnector, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float connectMaxOffset = 0.5f;
  bool ignoreHeighOffset = true;
  bool combineTheTwoConnectPointToOnePoint = true;
  SplineConnectorType targetConnectType = SplineConnectorType::LastConnectFirst;
  std::vector<engine::Ref<engine::Spline>> sourceSplineList;
  std::vector<engine::Ref<engine::Spline>> resultSplineList;

  // Authoring set-up: appends the splines of this object's tree to the list.
  void Reset();
  void ConnectSplines();
  engine::Spline* SearchConnectableSpline(engine::Spline* target, const std::vector<engine::Ref<engine::Spline>>& list,
                                          SplineConnectorType type);
  void AddConnectSpline(engine::Spline* target, engine::Spline* added, bool ignoreFirstPoint,
                        SplineConnectorType type);
};
