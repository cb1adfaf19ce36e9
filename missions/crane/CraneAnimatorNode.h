#pragma once
// Plays a scripted joint motion by item id; completes 0.5 s later, or when the motion ends with requireFinishAction.
#include "engine/object/Ref.h"
#include "missions/crane/CraneAnimatorItem.h"
#include "missions/nodes/MissionNode.h"

class CraneAnimatorNode : public MissionNode {
  ENGINE_TYPE(CraneAnimatorNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  int itemId = 0;
  bool requireFinishAction = false;
  engine::Ref<CraneAnimatorItem> targetItem;

  void GetExData() override;
  void MissionStart() override;
  void FinishCraneAnimator();
  void SetInitPosition(engine::Transform* target);
};
