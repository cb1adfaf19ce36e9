#include "hud/ingame/SavemePanel.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void SavemePanel::Reflect(engine::TypeInfo& t) {
  t.Field("alwayShowSavemePanel", &SavemePanel::alwayShowSavemePanel);
  t.Field("allowRewardAd", &SavemePanel::allowRewardAd);
  t.Field("allowCoins", &SavemePanel::allowCoins);
  t.Field("duration", &SavemePanel::duration);
  t.Field("unLockItemKey", &SavemePanel::unLockItemKey);
  t.Field("countText", &SavemePanel::countText);
  t.Method("PayWithCoins", &SavemePanel::PayWithCoins);
  t.Method("PayWithAd", &SavemePanel::PayWithAd);
  t.Method("Cancel", &SavemePanel::Cancel);
}

int SavemePanel::CoinPrice() const {
  if (!DataStoreExtensions::Store().Find(unLockItemKey)) return -1;
  auto item = DataStoreExtensions::TryGetCustom<UnLockItemData>(unLockItemKey);
  return item ? item->coin() : -1;
}

void SavemePanel::Show(SavemePanel* savemepanel, std::function<void()> successAction,
                       std::function<void()> cancelAction) {
  if (!savemepanel) {
    engine::Log::Info("Null Saveme Panel ");
    if (cancelAction) cancelAction();
    return;
  }
  const int price = savemepanel->CoinPrice();
  const bool offered = savemepanel->alwayShowSavemePanel || (savemepanel->allowRewardAd && rewardedAdReady()) ||
                       (savemepanel->allowCoins && price >= 0 && Main::CheckEnoughtMoney(price, false, false));
  if (!offered) {
    if (cancelAction) cancelAction();
    return;
  }
  savemepanel->success_ = std::move(successAction);
  savemepanel->cancel_ = std::move(cancelAction);
  savemepanel->gameObject()->SetActive(true);
  const uint64_t id = ++savemepanel->showId_;
  engine::Ref<SavemePanel> self(savemepanel);
  engine::Tween::DelayedCall(
      savemepanel->duration + 0.5f,
      [self, id] {
        if (self && self->showId_ == id) self->Finish(false);
      },
      true);
}

bool SavemePanel::IsShown() const { return static_cast<bool>(success_ || cancel_); }

void SavemePanel::Close() {
  ++showId_;
  gameObject()->SetActive(false);
}

void SavemePanel::Finish(bool success) {
  auto action = success ? std::move(success_) : std::move(cancel_);
  success_ = nullptr;
  cancel_ = nullptr;
  Close();
  if (action) action();
}

void SavemePanel::PayWithCoins() {
  if (!IsShown()) return;
  const int price = CoinPrice();
  if (price < 0 || !Main::PayMoeny(price, true, false, false)) return;
  Finish(true);
}

void SavemePanel::PayWithAd() {
  if (!IsShown() || !rewardedAdReady()) return;
  Finish(true);
}

void SavemePanel::Cancel() {
  if (IsShown()) Finish(false);
}
