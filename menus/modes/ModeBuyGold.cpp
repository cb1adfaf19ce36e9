/*
 * Pays for the current mode out of the player's gold; on a shortfall the gold stays as it is and a
 * prompt opens.
 */
#include "menus/modes/ModeBuyGold.h"

#include <string>

#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"

bool BuyModeWithGold(engine::GameObject* panel, int price) {
  auto user = Main::Sington()->GetUserData();
  if (!user) return false;
  // The exact price is enough: 500 gold at price 500 leaves 0, while 300 gold asks for 200 more.
  if (user->gold() >= price) {
    user->gold(user->gold() - price);
    if (auto mode = Main::Sington()->GetNowModeData()) mode->isunlock(true);
    engine::AudioManager::PlaySound("Buy");
    return true;
  }
  InfoWindowsCtrl::AddInfo(panel, "Still need " + std::to_string(price - user->gold()) +
                                      "  extra gold.\nDo you wanna buy some?",
                           "GoShop", false, "");
  return false;
}
