#include "menus/modes/NextLevelIsUnlock.h"

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"

void NextLevelIsUnlock::Reflect(engine::TypeInfo& t) { t.Method("CheckShow", &NextLevelIsUnlock::CheckShow); }

void NextLevelIsUnlock::CheckShow() {
  Main* main = Main::Sington();
  auto mode = main->GetNowModeData();
  if (!mode) return;
  auto next = main->GetNowModeLevelData(mode->modeName() + "_Level" + std::to_string(mode->nowlevel() + 1));
  // The last level has no next one to unlock: nothing to point at.
  if (!next || next->isunlock()) gameObject()->SetActive(false);
  auto user = main->GetUserData();
  if (user && user->nowlevel() == 20) gameObject()->SetActive(false);
}
