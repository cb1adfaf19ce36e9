/*
 * Drives the level script by direct nested calls: MissionStart starts children through StartNode,
 * and MissionComplete may complete the parent and then jumps to a sibling, again through
 * StartNode. Nodes that complete at once therefore pile up on the call stack, which the shared
 * startDepth_ limits. The Ex data methods carry a node's settings to and from the level layout.
 */
#include "missions/nodes/MissionNode.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void MissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("isParent", &MissionNode::isParent);
  t.Field("isParallel", &MissionNode::isParallel);
  t.Field("isAutoComplete", &MissionNode::isAutoComplete);
  t.Field("isCompleteParent", &MissionNode::isCompleteParent);
  t.Field("nodeName", &MissionNode::nodeName);
  t.Field("isActive", &MissionNode::isActive);
  t.Field("useJump", &MissionNode::useJump);
  t.Field("jumpType", &MissionNode::jumpType);
  t.Field("JumpTo", &MissionNode::JumpTo);
  t.Method("MissionInit", &MissionNode::MissionInit);
  t.Method("MissionStart", &MissionNode::MissionStart);
  t.Method("MissionComplete", &MissionNode::MissionComplete);
  t.Method("MissionJump", &MissionNode::MissionJump);
}

void MissionNode::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(jumpType, "jumpType");
  RegisterValue(JumpTo, "JumpTo");
  RegisterValue(isParent, "isParent");
  RegisterValue(isParallel, "isParallel");
  RegisterValue(isAutoComplete, "isAutoComplete");
  RegisterValue(isCompleteParent, "isCompleteParent");
  // The object's current name becomes nodeName, so this belongs before a run: a name with
  // "--Running..." on it would be stored that way.
  nodeName = name();
  RegisterValue(nodeName, "nodeName");
  RegisterValue(useJump, "useJump");
}

void MissionNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  EasyPrefabExData::SetExData(list);
  for (const auto& data : list)
    if (data.Name == "nodeName") gameObject()->SetName(data.value);
  for (const auto& data : list) {
    if (data.Name != "jumpType") continue;
    // Exact member names only: a differently written value keeps the node's jump.
    if (data.value == "BACK")
      jumpType = JumpType::BACK;
    else if (data.value == "JUMP")
      jumpType = JumpType::JUMP;
    else if (data.value == "NEXT")
      jumpType = JumpType::NEXT;
  }
}

void MissionNode::MissionInit() { gameObject()->SetName(nodeName); }

void MissionNode::StartNode(MissionNode* node) {
  if (!node) return;
  if (startDepth_ >= kMaxStartDepth) {
    engine::Log::Error("Mission node " + node->name() + " is started by a chain of " + std::to_string(startDepth_) +
                           " nodes that never wait; this branch stops here",
                       node->name());
    return;
  }
  // Counts only the starts still on the stack. A node that waits returns first, so its later jump
  // does not add to the chain that started it.
  ++startDepth_;
  node->MissionStart();
  --startDepth_;
}

void MissionNode::MissionStart() {
  isActive = true;
  gameObject()->SetName(nodeName + "--Running...");
  if (isParent) {
    engine::Transform* self = transform();
    if (isParallel) {
      for (int i = 0; i < self->childCount(); ++i)
        if (engine::Transform* child = self->GetChild(i)) StartNode(child->GetComponent<MissionNode>());
    } else if (self->childCount() > 0) {
      StartNode(self->GetChild(0)->GetComponent<MissionNode>());
    }
  }
  // The children have been started but are not waited for.
  if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
  gameObject()->SetName(nodeName + "--Done");
  // Cleared before the jump, because a JUMP to the node's own index restarts it and must leave it
  // active.
  isActive = false;
  // One such child is enough to complete the parent, whatever its other children are doing, and
  // the parent's jump runs before this node's own.
  if (isCompleteParent) {
    if (engine::Transform* parent = transform()->parent())
      if (auto* node = parent->GetComponent<MissionNode>()) node->MissionComplete();
  }
  if (useJump) MissionJump();
}

// An index outside the children gives null, which StartNode ignores: with three children, NEXT
// from index 2 asks for 3 and the branch simply ends.
MissionNode* MissionNode::SiblingNode(int index) const {
  engine::Transform* parent = transform()->parent();
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  engine::Transform* sibling = parent->GetChild(index);
  return sibling ? sibling->GetComponent<MissionNode>() : nullptr;
}

void MissionNode::MissionJump() {
  if (!transform()->parent()) return;
  const int i = transform()->GetSiblingIndex();
  switch (jumpType) {
    case JumpType::NEXT: StartNode(SiblingNode(i + 1)); break;
    case JumpType::BACK:
      if (i > 0) StartNode(SiblingNode(i - 1));
      break;
    case JumpType::JUMP: StartNode(SiblingNode(JumpTo)); break;
  }
}
