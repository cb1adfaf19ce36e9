/*
 * Walks the autopilot through a list of points, one drive at a time, with each drive's finish
 * callback starting the next. Progress is kept in the autopilot's `targetPosition` rather than in
 * a counter here, so clearing that target restarts the path at the first point. Once no point is
 * left, the stored callback runs.
 */
#include "vehicles/ai/VehiclePositionAiPathControl.h"

void VehiclePositionAiPathControl::Reflect(engine::TypeInfo& t) {
  t.Field("pathPoint", &VehiclePositionAiPathControl::pathPoint);
  t.Field("aiControl", &VehiclePositionAiPathControl::aiControl);
  t.Field("middlePointCondition", &VehiclePositionAiPathControl::middlePointCondition);
  t.Field("finalPointCondition", &VehiclePositionAiPathControl::finalPointCondition);
  t.Method("BeginAiPathControl",
           static_cast<void (VehiclePositionAiPathControl::*)()>(&VehiclePositionAiPathControl::BeginAiPathControl));
  t.Method("NextAiPathPoint", &VehiclePositionAiPathControl::NextAiPathPoint);
  t.Method("EndAiPathControl", &VehiclePositionAiPathControl::EndAiPathControl);
}

void VehiclePositionAiPathControl::BeginAiPathControl(std::function<void()> callback) {
  VehiclePositionAiControl* ai = aiControl.Get();
  // A refused call returns before the callback is stored, so the path in progress keeps its own.
  if (!ai || ai->inActionState) return;
  aiPathActionCallBack = std::move(callback);
  ai->targetPosition = {};
  NextAiPathPoint();
}

void VehiclePositionAiPathControl::NextAiPathPoint() {
  VehiclePositionAiControl* ai = aiControl.Get();
  // Stays -1 with no target or one outside the list, which makes index 0 next. With 3 points and
  // the target at index 2, the next index is 3 and the path is finished.
  int i = -1;
  if (ai && ai->targetPosition)
    for (size_t k = 0; k < pathPoint.size(); ++k)
      if (pathPoint[k].Get() == ai->targetPosition.Get()) {
        i = static_cast<int>(k);
        break;
      }
  lastPointIndex = i;
  currentPointIndex = i + 1;
  if (ai && currentPointIndex < static_cast<int>(pathPoint.size())) {
    const bool last = currentPointIndex + 1 == static_cast<int>(pathPoint.size());
    engine::Ref<VehiclePositionAiPathControl> self(this);
    ai->BeginMoveTargetPosition(pathPoint[static_cast<size_t>(currentPointIndex)].Get(),
                                last ? finalPointCondition : middlePointCondition, [self] {
                                  if (auto* p = self.Get()) p->NextAiPathPoint();
                                });
    return;
  }
  if (aiPathActionCallBack) {
    // Running a copy lets the callback start a new path, which overwrites the stored one, without
    // destroying the function being executed.
    auto callback = aiPathActionCallBack;  // stays stored
    callback();
  }
}

void VehiclePositionAiPathControl::EndAiPathControl() {
  if (aiPathActionCallBack) {
    auto callback = aiPathActionCallBack;
    callback();
  }
}
