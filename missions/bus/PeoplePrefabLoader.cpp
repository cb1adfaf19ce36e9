/*
 * Each draw takes a random template from the list of its kind and parks it in that kind's used
 * list. Students and teachers have separate used lists, so a new round for one leaves the other as
 * it was.
 */
#include "missions/bus/PeoplePrefabLoader.h"

#include "engine/core/Log.h"
#include "engine/runtime/Random.h"

void PeoplePrefabLoader::Reflect(engine::TypeInfo& t) {
  t.Field("dancePeoplePrefabList_Student", &PeoplePrefabLoader::dancePeoplePrefabList_Student);
  t.Field("dancePeoplePrefabList_Teacher", &PeoplePrefabLoader::dancePeoplePrefabList_Teacher);
  t.Field("dancePeoplePrefabList_Mother", &PeoplePrefabLoader::dancePeoplePrefabList_Mother);
  t.Field("dancePeoplePrefabList_Father", &PeoplePrefabLoader::dancePeoplePrefabList_Father);
}

std::shared_ptr<engine::Template> PeoplePrefabLoader::Draw(TemplateList& from, TemplateList& used, const char* what) {
  // With templates A and B the third draw finds `from` empty and takes both back, so the last one
  // of a round may also open the next.
  if (from.empty()) {
    from = std::move(used);
    used.clear();
  }
  // Still empty after the refill means there is nothing to draw; going on would take a remainder
  // by zero.
  if (from.empty()) {
    engine::Log::Error(std::string("PeoplePrefabLoader has no ") + what + " template to draw", "peoplePrefabLoader");
    return nullptr;
  }
  const int count = static_cast<int>(from.size());
  const size_t i = static_cast<size_t>(engine::Random::Range(0, 100 * count) % count);
  auto chosen = from[i];
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
  used.push_back(chosen);
  return chosen;
}

std::shared_ptr<engine::Template> PeoplePrefabLoader::RandomDancePeoplePrefab() {
  return Draw(dancePeoplePrefabList_Student, usedDancePeoplePrefabList, "student");
}

std::shared_ptr<engine::Template> PeoplePrefabLoader::RandomTeacherPrefab() {
  return Draw(dancePeoplePrefabList_Teacher, usedTeacherPrefabList, "teacher");
}
