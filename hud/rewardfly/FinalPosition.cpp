/*
 * Keeps a shared list of the enabled anchors and picks the one a reward flies to. Enabling appends
 * and disabling removes, so the list stands in order of enabling and the lookup searches it from
 * the back.
 */
#include "hud/rewardfly/FinalPosition.h"

#include <algorithm>

#include "engine/object/GameObject.h"

void FinalPosition::Reflect(engine::TypeInfo& t) { t.Field("positionType", &FinalPosition::positionType); }

void FinalPosition::AddToList() {
  // An anchor already listed keeps its place: a repeated call neither duplicates it nor makes it
  // the latest.
  for (const auto& entry : positionList)
    if (entry.Get() == this) return;
  positionList.emplace_back(this);
}

void FinalPosition::RemoveFromList() {
  std::erase_if(positionList, [this](const engine::Ref<FinalPosition>& entry) { return entry.Get() == this; });
}

FinalPosition* FinalPosition::GetFinalPosition(PositionType type) {
  for (auto it = positionList.rbegin(); it != positionList.rend(); ++it)
    if (FinalPosition* anchor = it->Get(); anchor && anchor->positionType == type) return anchor;
  return nullptr;
}

engine::Transform* FinalPosition::GetFWindow() {
  if (FinalPosition* anchor = GetFinalPosition(PositionType::FWindow)) return anchor->transform();
  engine::GameObject* window = engine::GameObject::Find("FWindow");
  return window ? window->transform() : nullptr;
}
