/*
 * Turns one unlock item into its payment choices and carries the chosen one through to a shared
 * success step. SetUnlockType stores the item and the callbacks and shows the routes; a tap then
 * enters PayWith or UnLockByWatchAd. Coins, gold and keys reach UnlockSuccess at once, while an
 * advert gets there later through OnRewardAdCompleted. The item, callbacks and analytics actions
 * stay in members until replaced, and they are read at the moment of payment, not when the routes
 * were shown.
 */
#include "menus/garage/UnlockTypePanel.h"

#include <exception>

#include "core/data/DataStoreExtensions.h"
#include "core/data/RecordField.h"
#include "core/hub/IAdvertFacade.h"
#include "core/hub/Main.h"
#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/TopBarW.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void UnlockTypePanel::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord)
      .Field("unLockItem", &UnlockTypePanel::unLockItem)
      .Field("successAdditionAction", &UnlockTypePanel::successAdditionAction)
      .Field("unlockTypesRoot", &UnlockTypePanel::unlockTypesRoot)
      .Field("unlockTypeMaskRoot", &UnlockTypePanel::unlockTypeMaskRoot)
      .Field("coinPriceText", &UnlockTypePanel::coinPriceText)
      .Field("coinUnlockRoot", &UnlockTypePanel::coinUnlockRoot)
      .Field("coinUnlockMaskRoot", &UnlockTypePanel::coinUnlockMaskRoot)
      .Field("watchUnlockRoot", &UnlockTypePanel::watchUnlockRoot)
      .Field("watchUnlockMaskRoot", &UnlockTypePanel::watchUnlockMaskRoot)
      .Field("goldPriceText", &UnlockTypePanel::goldPriceText)
      .Field("goldUnlockRoot", &UnlockTypePanel::goldUnlockRoot)
      .Field("goldUnlockMaskRoot", &UnlockTypePanel::goldUnlockMaskRoot)
      .Field("tokenKeyPriceText", &UnlockTypePanel::tokenKeyPriceText)
      .Field("tokenKeyUnlockRoot", &UnlockTypePanel::tokenKeyUnlockRoot)
      .Field("tokenKeyUnlockMaskRoot", &UnlockTypePanel::tokenKeyUnlockMaskRoot);
  t.Method("UnLockByCashBuy", &UnlockTypePanel::UnLockByCashBuy)
      .Method("UnLockByGoldBuy", &UnlockTypePanel::UnLockByGoldBuy)
      .Method("UnLockByTokenKeyBuy", &UnlockTypePanel::UnLockByTokenKeyBuy)
      .Method("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd)
      .Method("ShowNoEnoughGold", &UnlockTypePanel::ShowNoEnoughGold)
      .Method("ShowNoEnoughKeys", &UnlockTypePanel::ShowNoEnoughKeys)
      .Method("ShowNoAdDialog", &UnlockTypePanel::ShowNoAdDialog)
      .Method("GoShop", &UnlockTypePanel::GoShop)
      .Method("UpdatePriceTexts", &UnlockTypePanel::UpdatePriceTexts);
}

void UnlockTypePanel::SetUnlockType(const std::shared_ptr<UnLockItemData>& item,
                                    std::function<void()> unlockSuccessCallback, bool availableFlag,
                                    std::function<void()> followUp) {
  // The callbacks below are replaced even when the item is null, so they then apply to the item
  // already held.
  if (item) unLockItem = item;
  successCallback = std::move(unlockSuccessCallback);
  followUpCallback = std::move(followUp);
  SetUnlockType(availableFlag);
}

// Replaces both callbacks without touching the item or the routes on show. Passing an empty
// function clears the old one.
void UnlockTypePanel::SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback,
                                               std::function<void()> followUp) {
  successCallback = std::move(unlockSuccessCallback);
  followUpCallback = std::move(followUp);
}

void UnlockTypePanel::SetUnlockType(bool availableFlag) {
  const auto type = unLockItem ? unLockItem->unlockType() : nullptr;
  // A missing item or type becomes an empty key, so the roots are still switched for it.
  SetUnlockType(type ? type->Key : std::string(), availableFlag);
}

void UnlockTypePanel::SetUnlockType(const std::string& unlockType, bool availableFlag) {
  ToggleOjectActive(unlockTypesRoot.Get(), availableFlag);
  ToggleOjectActive(unlockTypeMaskRoot.Get(), !availableFlag);
  // Each route has a live object and a masked twin. An allowed route shows the live one when
  // availableFlag is true and the mask when it is false; a route that is not allowed shows
  // neither. The price is refreshed in both allowed cases.
  auto route = [&](UnlockTypeDataKeys key, void (UnlockTypePanel::*price)(), engine::GameObject* root,
                   engine::GameObject* mask) {
    const bool allowed = UnlockTypeAvailable(unlockType, key);
    if (allowed && price) (this->*price)();
    ToggleOjectActive(root, availableFlag && allowed);
    ToggleOjectActive(mask, !availableFlag && allowed);
  };
  route(UnlockTypeDataKeys::Coin, &UnlockTypePanel::UpdateCoinPriceText, coinUnlockRoot.Get(),
        coinUnlockMaskRoot.Get());
  // An advert has no price, so the null member pointer skips the price update.
  route(UnlockTypeDataKeys::WatchAd, nullptr, watchUnlockRoot.Get(), watchUnlockMaskRoot.Get());
  route(UnlockTypeDataKeys::Gold, &UnlockTypePanel::UpdateGoldPriceText, goldUnlockRoot.Get(),
        goldUnlockMaskRoot.Get());
  route(UnlockTypeDataKeys::TokenKey, &UnlockTypePanel::UpdateTokenKeyPriceText, tokenKeyUnlockRoot.Get(),
        tokenKeyUnlockMaskRoot.Get());
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
  analyticsKeyWord = keyword;
  if (keyword.empty()) {
    SetUnlockAnalyticsAction({}, {}, {}, {}, {}, {}, {}, {});
    return;
  }
  // The actions hold a Ref and test it on each run, so they do nothing once it no longer yields
  // the panel.
  engine::Ref<UnlockTypePanel> self(this);
  // The route label is kept as a bare pointer, so pass only string literals, which last for the
  // whole program.
  auto action = [self](bool success, const char* route) -> std::function<void()> {
    return [self, success, route] {
      UnlockTypePanel* p = self.Get();
      // The handler is looked up when the action runs, so one set after this call is still used,
      // and with none nothing is logged.
      if (p && logUnlockEvent) logUnlockEvent(success, p->analyticsKeyWord, route);
    };
  };
  // The order must follow the parameters: click then success, for coins, advert, gold and keys.
  // All eight have the same type, so the compiler would not notice a swap.
  SetUnlockAnalyticsAction(action(false, "ByCoins"), action(true, "ByCoins"), action(false, "ByWatch Ad"),
                           action(true, "ByWatch Ad"), action(false, "ByGold"), action(true, "ByGold"),
                           action(false, "ByKeys"), action(true, "ByKeys"));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(std::function<void()> coinClick, std::function<void()> coinSuccess,
                                               std::function<void()> watchClick, std::function<void()> watchSuccess,
                                               std::function<void()> goldClick, std::function<void()> goldSuccess,
                                               std::function<void()> keyClick, std::function<void()> keySuccess) {
  coinClickAnalyticsAction = std::move(coinClick);
  coinSuccessAnalyticsAction = std::move(coinSuccess);
  watchAdClickAnalyticsAction = std::move(watchClick);
  watchAdSuccessAnalyticsAction = std::move(watchSuccess);
  goldClickAnalyticsAction = std::move(goldClick);
  goldSuccessAnalyticsAction = std::move(goldSuccess);
  tokenKeyClickAnalyticsAction = std::move(keyClick);
  tokenKeySuccessAnalyticsAction = std::move(keySuccess);
}

// Refreshes all three prices whatever the unlock type, unlike SetUnlockType, which updates only
// those of allowed routes.
void UnlockTypePanel::UpdatePriceTexts() {
  UpdateCoinPriceText();
  UpdateGoldPriceText();
  UpdateTokenKeyPriceText();
}

void UnlockTypePanel::UpdateCoinPriceText() {
  // Only the coin price is grouped, with a comma and groups of three; gold and key prices are
  // plain digits.
  if (coinPriceText && unLockItem)
    coinPriceText->text = QuarnetMethod::ToSeparatedNumber(std::to_string(unLockItem->coin()), 3, ",");
}

void UnlockTypePanel::UpdateGoldPriceText() {
  if (goldPriceText && unLockItem) goldPriceText->text = std::to_string(unLockItem->gold());
}

void UnlockTypePanel::UpdateTokenKeyPriceText() {
  if (tokenKeyPriceText && unLockItem) tokenKeyPriceText->text = std::to_string(unLockItem->tokenKey());
}

namespace {
// Runs up to two optional actions so that a std::exception from either is logged and the caller
// carries on with the payment or advert. They share one try block, so if the first throws, the
// second is skipped.
void Guarded(const std::function<void()>& first, const std::function<void()>& second = {}) {
  try {
    if (first) first();
    if (second) second();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Invoke Click Action Error:") + e.what());
  }
}
}  // namespace

void UnlockTypePanel::UnLockByCashBuy() { PayWith(false, false); }
void UnlockTypePanel::UnLockByGoldBuy() { PayWith(true, false); }
void UnlockTypePanel::UnLockByTokenKeyBuy() { PayWith(false, true); }

// Neither flag means coins, and isTokenKey wins if both are set. The same order picks the click
// action, the success action and the notice, so a new currency has to be added to all three.
void UnlockTypePanel::PayWith(bool isGold, bool isTokenKey) {
  Guarded(isTokenKey ? tokenKeyClickAnalyticsAction : isGold ? goldClickAnalyticsAction : coinClickAnalyticsAction);
  // The short circuit means payment is attempted only after the balance check passes. If either
  // call returns false, nothing is unlocked and the shortage notice follows.
  if (Main::CheckEnoughtMoney(unLockItem, isGold, isTokenKey) && Main::PayMoeny(unLockItem, true, isGold, isTokenKey)) {
    const auto& success = isTokenKey ? tokenKeySuccessAnalyticsAction
                          : isGold   ? goldSuccessAnalyticsAction
                                     : coinSuccessAnalyticsAction;
    if (success) success();
    UnlockSuccess();
    return;
  }
  if (isTokenKey)
    ShowNoEnoughKeys();
  else if (isGold)
    ShowNoEnoughGold();
  else
    ShowNoEnoughCoinsDialog();
}

void UnlockTypePanel::UnLockByWatchAd() {
  Guarded(watchAdClickAnalyticsAction, watchAdClickAdditionAction);
  if (IAdvertFacade::RewardAdReady()) {
    // Nothing is unlocked here. The panel passes itself as the receiver, and the unlock waits for
    // OnRewardAdCompleted.
    IAdvertFacade::Registered()->WatchRewardAd(this);
    return;
  }
  ShowNoAdDialog();
}

// The advert's counterpart of the success branch in PayWith: analytics first, then the shared
// unlock step.
void UnlockTypePanel::OnRewardAdCompleted() {
  if (watchAdSuccessAnalyticsAction) watchAdSuccessAnalyticsAction();
  UnlockSuccess();
}

// The common end of every route, in a fixed order: stock, owner's callback, authored event,
// follow-up. The owner's callback therefore sees the stock after the sale.
void UnlockTypePanel::UnlockSuccess() {
  // With a null or empty item the sale is skipped, but the callbacks still run.
  if (!DataStoreExtensions::IsNullOrEmpty(unLockItem)) Main::SellUnlockItems(unLockItem);
  // A missing owner's callback is logged as an error and the remaining steps go on, whereas a
  // missing follow-up is passed over silently.
  if (successCallback)
    successCallback();
  else
    engine::Log::Error("Success Callback is null");
  // Caught here so that a std::exception from an authored listener cannot stop the follow-up.
  try {
    successAdditionAction.Invoke();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Exception: ") + e.what());
  }
  if (followUpCallback) followUpCallback();
}

// A question carries the "GoShop" action and a false flag; a plain notice carries no action and a
// true flag. Only the coin shortage asks the question.
void UnlockTypePanel::ShowShortage(const char* text, bool question) {
  if (TopBarW* bar = TopBarW::Instance()) {
    InfoWindowsCtrl::AddInfo(bar->gameObject(), text, question ? "GoShop" : "", !question, "");
    return;
  }
  // Without a top bar nobody could open the shop: a plain notice on this panel.
  InfoWindowsCtrl::AddInfo(gameObject(), text, "", true, "");
}

void UnlockTypePanel::ShowNoEnoughCoinsDialog() { ShowShortage(InfoWindowsCtrl::notenoughMoney, true); }
void UnlockTypePanel::ShowNoEnoughGold() { ShowShortage(InfoWindowsCtrl::notEnoughGold, false); }
// The key notice reads as the gold one.
void UnlockTypePanel::ShowNoEnoughKeys() { ShowShortage(InfoWindowsCtrl::notEnoughGold, false); }

// Goes to this panel even when a top bar exists, unlike the shortage notices.
void UnlockTypePanel::ShowNoAdDialog() {
  InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void UnlockTypePanel::GoShop() {
  // Without a widget manager the call does nothing.
  if (auto* manager = WidgetManager::Instance())
    manager->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, true, true, false, false, true);
}
