/*
 * Starts one listed move on its joint, setting the speed first when a time is given.
 */
#include "vehicles/joints/JointItemConfigure.h"

#include "vehicles/joints/JointItem.h"

void JointItemConfigure::Reflect(engine::TypeInfo& t) {
  t.Field("item", &JointItemConfigure::item);
  t.Field("targetPercent", &JointItemConfigure::targetPercent);
  t.Field("targetTime", &JointItemConfigure::targetTime);
}

void JointItemConfigure::BeginAction(const std::function<void(engine::Object*)>& callBack) {
  JointItem* joint = item.Get();
  if (!joint) return;
  // Must precede the move, which uses the speed at once to choose its direction and to see whether
  // it arrives within one step.
  if (targetTime != 0) joint->RecaculateActionSpeed(targetTime);
  joint->BeginAction(targetPercent, callBack);
}

void JointItemConfigure::Init() {
  if (JointItem* joint = item.Get()) joint->Init();
}
