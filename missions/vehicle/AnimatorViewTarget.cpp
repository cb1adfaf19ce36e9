/*
 * Keeps a static list that targets join when enabled and leave when disabled, so AnimatorViewNode
 * can find one by id.
 */
#include "missions/vehicle/AnimatorViewTarget.h"

#include "missions/vehicle/RegistryMiss.h"

void AnimatorViewTarget::Reflect(engine::TypeInfo& t) {
  t.Field("viewTargetId", &AnimatorViewTarget::viewTargetId);
  t.Field("viewTarget", &AnimatorViewTarget::viewTarget);
}

AnimatorViewTarget* AnimatorViewTarget::GetViewTarget(int id) {
  // Of several targets with the same id, the one enabled first wins; lost references are skipped.
  for (auto& entry : viewTaragetList)
    if (AnimatorViewTarget* target = entry.Get(); target && target->viewTargetId == id) return target;
  LogRegistryMiss(id);
  return nullptr;
}

void AnimatorViewTarget::OnEnable() { viewTaragetList.emplace_back(this); }

void AnimatorViewTarget::OnDisable() {
  // Entries whose target no longer exists are removed along with this one.
  std::erase_if(viewTaragetList, [this](const engine::Ref<AnimatorViewTarget>& r) { return !r || r.Get() == this; });
}
