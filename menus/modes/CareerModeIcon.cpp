/*
 * Runs one career level card: it draws the card locked or open, starts the level on a click, or
 * sells it first. A click stores the level number and record in the current mode, then loads the
 * game or enters the purchase, which takes keys when there are enough and otherwise offers coins
 * through a pop-up. Both ways of paying end in BuySucceedSetLock, which opens the record held by
 * the mode rather than levelData, so OnClick has to run before a purchase.
 */
#include "menus/modes/CareerModeIcon.h"

#include "core/hub/Main.h"
#include "core/scenes/Loading.h"
#include "engine/object/Transform.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/ShopPanel.h"
#include "menus/modes/ModeBuyPop.h"
#include "rewards/AchievementManager.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void CareerModeIcon::Reflect(engine::TypeInfo& t) {
  t.Field("lockimage", &CareerModeIcon::lockimage)
      .Field("level", &CareerModeIcon::level)
      .Field("levelText", &CareerModeIcon::levelText)
      .Field("starCount", &CareerModeIcon::starCount)
      .Field("islock", &CareerModeIcon::islock)
      .Field("starImage", &CareerModeIcon::starImage)
      .Field("Stars", &CareerModeIcon::Stars)
      .Field("starSprites", &CareerModeIcon::starSprites)
      .Field("clickButton", &CareerModeIcon::clickButton)
      .Field("price", &CareerModeIcon::price)
      .Field("priceText", &CareerModeIcon::priceText)
      .Field("levelBG", &CareerModeIcon::levelBG);
  t.Method("OnClick", &CareerModeIcon::OnClick)
      .Method("OnCashBuy", &CareerModeIcon::OnCashBuy)
      .Method("BuyLevelYes", &CareerModeIcon::BuyLevelYes);
}

void CareerModeIcon::Start() {
  engine::Ref<CareerModeIcon> self(this);
  // The listener reaches the icon through a Ref and does nothing when that gives null, so a late
  // click can't call into an icon that is gone.
  if (clickButton) clickListener_ = clickButton->onClick.AddListener([self] {
      if (CareerModeIcon* icon = self.Get()) icon->OnClick();
    });
}

void CareerModeIcon::OnDestroy() {
  // A zero id means that Start added no listener.
  if (clickButton && clickListener_) clickButton->onClick.RemoveListener(clickListener_);
  ModePanelBase::OnDestroy();
}

// Draws from level and starCount as they stand, so both must be filled in before a card is opened.
// With starCount 2 and three Stars, indices 0 and 1 are switched on and 2 is switched off. Locking
// returns early and leaves the single Stars as they were.
void CareerModeIcon::SetLock(bool lock) {
  SetGray(levelBG.Get(), lock);
  islock = lock;
  ToggleOjectActive(lockimage.Get(), lock);
  if (starImage) starImage->transform()->SetLocalScale(lock ? engine::Vector3::Zero() : engine::Vector3::One());
  if (lock) {
    if (levelText) levelText->text = "";
    return;
  }
  for (size_t k = 0; k < Stars.size(); ++k)
    if (Stars[k]) ToggleOjectActive(Stars[k]->gameObject(), static_cast<int>(k) < starCount);
  if (levelText) levelText->text = std::to_string(level);
}

void CareerModeIcon::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  const bool locked = islock;
  if (auto mode = Main::Sington()->GetNowModeData()) {
    mode->nowlevel(level);
    mode->nowLevelData(levelData);
  }
  if (locked)
    BuyLevelYes();
  else
    Loading::LoadScene("ingame", "Loading");
}

int CareerModeIcon::MissingKeysInCoins() const {
  auto user = Main::Sington()->GetUserData();
  auto shop = Main::Sington()->GetShopData("cash1");
  // The cast drops any fraction of the rate. With price 5, 2 keys held and a rate of 10, the
  // result is (5 - 2) * 10 = 30 coins.
  const int rate = shop ? static_cast<int>(shop->compare()) : 0;
  return (price - (user ? user->tokenKey() : 0)) * rate;
}

void CareerModeIcon::BuyLevelYes() {
  auto user = Main::Sington()->GetUserData();
  if (!user) return;
  if (user->tokenKey() < price) {
    // The pop-up gets OnCashBuy as a string, so renaming that method means changing this call and
    // Reflect as well.
    ModeBuyPop::AddInfo(gameObject(), "Don't have enough Keys!Do you wanna unlock it now?",
                        std::to_string(MissingKeysInCoins()), "OnCashBuy");
    return;
  }
  user->tokenKey(user->tokenKey() - price);
  BuySucceedSetLock();
}

void CareerModeIcon::OnCashBuy() {
  auto user = Main::Sington()->GetUserData();
  if (!user) return;
  const int number = MissingKeysInCoins();
  if (user->money() < number) {
    InfoWindowsCtrl::AddInfo(gameObject(), "Not enough cash!\nDo you want to buy some?", "GoShop", false, "");
    return;
  }
  Main::Sington()->SpendCash(number);
  // The keys already held count towards the price, so they are used up too: at price 5 with 2
  // keys, the coins pay for 3 and the 2 are taken here.
  user->tokenKey(0);
  BuySucceedSetLock();
}

void CareerModeIcon::BuySucceedSetLock() {
  if (auto mode = Main::Sington()->GetNowModeData())
    if (auto level = mode->nowLevelData()) level->isunlock(true);
  islock = false;
  SetLock(false);
  engine::AudioManager::PlaySound("Buy");
  if (AchievementManager* achievements = AchievementManager::GetSington())
    achievements->StoreValue_CareerModeLevelUnlockNumber();
}

void CareerModeIcon::GoShop() {
  WidgetManager* manager = WidgetManager::Instance();
  if (!manager) return;
  manager->Push(WidgetName::ShopPanle, true, true, false, false, true);
  if (Widget* shop = manager->GetWidget(WidgetName::ShopPanle))
    if (auto* panel = shop->GetComponent<ShopPanel>()) panel->OnTokenButtonClick();
}
