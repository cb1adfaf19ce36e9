/*
 * Switches the side pieces by their index in sideItems, touching only those whose state has to
 * change.
 */
#include "missions/crane/ContainControlNode.h"

#include <algorithm>

void ContainControlNode::Reflect(engine::TypeInfo& t) {
  t.Field("containId", &ContainControlNode::containId);
  t.Field("sideItems", &ContainControlNode::sideItems);
  t.Method("CloseContain", &ContainControlNode::CloseContain);
}

void ContainControlNode::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(containId, "containId");
}

void ContainControlNode::ToggleContainState(bool openContainFlag, const std::vector<int>& openSideIds) {
  for (size_t i = 0; i < sideItems.size(); ++i) {
    engine::GameObject* side = sideItems[i].Get();
    if (!side) continue;
    const bool listed = std::find(openSideIds.begin(), openSideIds.end(), static_cast<int>(i)) != openSideIds.end();
    // A side is hidden only when the container is open and its index is listed: of three sides,
    // ids {0, 2} leave side 1 visible, and closing shows all three again.
    const bool shown = !(openContainFlag && listed);
    if (side->activeSelf() != shown) side->SetActive(shown);
  }
}
