/*
 * Hides every prop, then makes one draw for whether to show any and a second for which.
 */
#include "vehicles/characters/RandomObjectInHand.h"

#include "engine/runtime/Random.h"

void RandomObjectInHand::Reflect(engine::TypeInfo& t) {
  t.Field("inHandObjects", &RandomObjectInHand::inHandObjects);
  t.Field("pesent", &RandomObjectInHand::pesent);
  t.Method("ChangeObject", &RandomObjectInHand::ChangeObject);
}

void RandomObjectInHand::ChangeObject() {
  for (auto& o : inHandObjects)
    if (o) o->SetActive(false);
  // An empty list leaves no valid index to draw, so it ends here.
  if (inHandObjects.empty()) return;
  if (engine::Random::Range(0, 100) < pesent) {
    auto& chosen = inHandObjects[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inHandObjects.size())))];
    if (chosen) chosen->SetActive(true);
  }
}
