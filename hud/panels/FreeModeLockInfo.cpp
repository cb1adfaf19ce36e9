/*
 * Counts stars over the first listed levels and compares them with the player's target, both for
 * the labels and for the lock test. The stored flag makes an unlock permanent, so FreeModelock is
 * a query that can also write.
 */
#include "hud/panels/FreeModeLockInfo.h"

#include <algorithm>

#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "core/hub/Main.h"
#include "engine/runtime/Preferences.h"

void FreeModeLockInfo::Reflect(engine::TypeInfo& t) {
  t.Field("destStarNumber", &FreeModeLockInfo::destStarNumber);
  t.Field("nowStarNumber", &FreeModeLockInfo::nowStarNumber);
}

int FreeModeLockInfo::GetCareerModeStarNumber() {
  const auto keys = DataStoreExtensions::GetKeysList<LevelDataData>();
  // Fewer than 30 levels is fine: with 12 keys, only 12 are read.
  const size_t n = std::min<size_t>(keys.size(), kCountedLevels);
  int stars = 0;
  for (size_t i = 0; i < n; ++i)
    if (auto level = Main::Sington()->GetNowModeLevelData(keys[i])) stars += level->nowStars();
  return stars;
}

bool FreeModeLockInfo::FreeModelock() {
  // An absent flag reads as 1, locked; a stored 0 skips the star count.
  if (engine::Preferences::GetInt(kPrefKey, 1) == 0) return false;
  // Reaching the number exactly is enough to unlock.
  if (GetCareerModeStarNumber() < Main::Sington()->GetUserData()->FreeModeUnockStarNumber()) return true;
  engine::Preferences::SetInt(kPrefKey, 0);
  return false;
}

void FreeModeLockInfo::SetStarNumberShow() {
  const std::string dest = std::to_string(Main::Sington()->GetUserData()->FreeModeUnockStarNumber());
  const std::string now = std::to_string(GetCareerModeStarNumber());
  for (auto& t : destStarNumber)
    if (t) t->text = dest;
  for (auto& t : nowStarNumber)
    if (t) t->text = now;
}
