/*
 * Starts the item found by itemId and completes in one of two ways: by a timer 0.5 s after the
 * start, or when the item's callback reaches FinishCraneAnimator, which acts only with
 * requireFinishAction set.
 */
#include "missions/crane/CraneAnimatorNode.h"

void CraneAnimatorNode::Reflect(engine::TypeInfo& t) {
  t.Field("itemId", &CraneAnimatorNode::itemId);
  t.Field("requireFinishAction", &CraneAnimatorNode::requireFinishAction);
  t.Method("FinishCraneAnimator", &CraneAnimatorNode::FinishCraneAnimator);
}

void CraneAnimatorNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(itemId, "itemId");
  RegisterValue(requireFinishAction, "requireFinishAction");
}

void CraneAnimatorNode::MissionStart() {
  MissionNode::MissionStart();
  targetItem = engine::Ref<CraneAnimatorItem>(CraneAnimatorItem::GetTarget(itemId));
  if (CraneAnimatorItem* item = targetItem.Get()) {
    // The motion can outlast this node, so the callback looks the node up through a reference.
    engine::Ref<CraneAnimatorNode> self(this);
    item->StartAction([self] {
      if (CraneAnimatorNode* node = self.Get()) node->FinishCraneAnimator();
    });
  }
  if (!requireFinishAction) Invoke("MissionComplete", 0.5f);
}

void CraneAnimatorNode::FinishCraneAnimator() {
  if (requireFinishAction) MissionComplete();
}

// Takes over position and rotation but not scale; a null target leaves the node where it is.
void CraneAnimatorNode::SetInitPosition(engine::Transform* target) {
  if (!target) return;
  transform()->SetPosition(target->position());
  transform()->SetRotation(target->rotation());
}
