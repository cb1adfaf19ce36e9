/*
 * Each draw first drops dead references, then moves one random spot from the free list to the used
 * list. Nothing here moves a spot back, so a list is exhausted after as many draws as it has live
 * spots.
 */
#include "missions/bus/PeoplePositions.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"

void PeoplePositions::Reflect(engine::TypeInfo& t) {
  t.Field("emptyGetInPosition", &PeoplePositions::emptyGetInPosition);
  t.Field("emptyGetOffPosition", &PeoplePositions::emptyGetOffPosition);
}

void PeoplePositions::Start() {
  for (auto* list : {&emptyGetInPosition, &emptyGetOffPosition})
    for (auto& spot : *list)
      if (spot) spot->gameObject()->SetActive(false);
}

engine::Transform* PeoplePositions::Draw(SpotList& from, SpotList& used) {
  std::erase_if(from, [](const engine::Ref<engine::Transform>& s) { return !s; });
  if (from.empty()) return nullptr;
  const int count = static_cast<int>(from.size());
  // The remainder always lands inside the list: with 3 spots a roll of 200 gives 200 % 3 = 2, the
  // last one.
  const size_t i = static_cast<size_t>(engine::Random::Range(0, 100 * count) % count);
  engine::Ref<engine::Transform> spot = from[i];
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
  used.push_back(spot);
  return spot.Get();
}
