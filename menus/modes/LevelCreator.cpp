/*
 * Draws at random from two candidate lists and destroys what was not drawn. Being taken off a list
 * is what saves an object: the entries still listed at the end are the ones destroyed.
 */
#include "menus/modes/LevelCreator.h"

#include "engine/core/Log.h"
#include "engine/runtime/Random.h"

void LevelCreator::Reflect(engine::TypeInfo& t) {
  t.Field("missionlist", &LevelCreator::missionlist)
      .Field("finallist", &LevelCreator::finallist)
      .Field("startpoint", &LevelCreator::startpoint)
      .Field("number", &LevelCreator::number);
  t.Method("CreartLevel", &LevelCreator::CreartLevel);
}

void LevelCreator::CreartLevel() {
  if (static_cast<int>(missionlist.size()) <= number || finallist.empty() || !startpoint) {
    engine::Log::Error("CreartLevel needs more than " + std::to_string(number) +
                       " mission candidates, a final candidate and a start point");
    return;
  }
  // Takes one random entry off the list without touching its object, which thereby survives the
  // clean-up below.
  auto takeRandom = [](std::vector<engine::Ref<engine::GameObject>>& list) {
    const int at = engine::Random::Range(0, static_cast<int>(list.size()));
    list.erase(list.begin() + at);
  };
  // With 10 candidates and number 4, four are taken off and kept; one of the other 6 lends its
  // place to the start point, and all 6 are then destroyed.
  for (int i = 0; i < number; ++i) takeRandom(missionlist);
  const int at = engine::Random::Range(0, static_cast<int>(missionlist.size()));
  if (engine::GameObject* place = missionlist[static_cast<size_t>(at)].Get())
    startpoint->SetPositionAndRotation(place->transform()->position(), place->transform()->rotation());
  takeRandom(finallist);
  // The lift of 2.5 follows the start point's own up axis, so it has to come after the rotation is
  // set.
  startpoint->SetPosition(startpoint->position() + startpoint->up() * 2.5f);
  for (const auto& item : missionlist) engine::DestroyImmediate(item.Get());
  for (const auto& item : finallist) engine::DestroyImmediate(item.Get());
  missionlist.clear();
  finallist.clear();
}
