/*
 * Copies a watched object's active flag to one list of objects and its opposite to another, on
 * waking and every frame.
 */
#include "vehicles/input/ActiveTrack.h"

void ActiveTrack::Reflect(engine::TypeInfo& t) {
  t.Field("detectItem", &ActiveTrack::detectItem);
  t.Field("sameActiveItems", &ActiveTrack::sameActiveItems);
  t.Field("inverseActiveItems", &ActiveTrack::inverseActiveItems);
}

namespace {
// Touches only objects that exist and whose own flag differs.
void Toggle(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
  for (const auto& ref : list)
    if (engine::GameObject* g = ref.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

// Reads the object's own flag, so switching off a parent does not count. With nothing to watch,
// both lists keep their state.
void ActiveTrack::CheckActive() {
  engine::GameObject* watched = detectItem.Get();
  if (!watched) return;
  Toggle(sameActiveItems, watched->activeSelf());
  Toggle(inverseActiveItems, !watched->activeSelf());
}
