#pragma once
// The one component through which anything is unlocked with in-game means: it shows the payment routes an item's
// unlock type allows (coins, adverts, gold, token keys), each with its price, greyed while the owner says the item
// is not available, and carries out the route the player taps. On success it sells one unit of the item's stock and
// runs the owner's success action, the authored event and an optional follow-up.
#include <functional>
#include <memory>
#include <string>

#include "core/data/UnLockItemData.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class UnlockTypePanel : public SDKComponent {
  ENGINE_TYPE(UnlockTypePanel, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord;
  std::shared_ptr<UnLockItemData> unLockItem = std::make_shared<UnLockItemData>();
  engine::AuthoredEvent<> successAdditionAction;
  std::function<void()> successCallback;
  std::function<void()> followUpCallback;
  engine::Ref<engine::GameObject> unlockTypesRoot, unlockTypeMaskRoot;
  engine::Ref<engine::Text> coinPriceText;
  engine::Ref<engine::GameObject> coinUnlockRoot, coinUnlockMaskRoot;
  std::function<void()> coinClickAnalyticsAction, coinSuccessAnalyticsAction;
  engine::Ref<engine::GameObject> watchUnlockRoot, watchUnlockMaskRoot;
  std::function<void()> watchAdClickAdditionAction;
  std::function<void()> watchAdClickAnalyticsAction, watchAdSuccessAnalyticsAction;
  engine::Ref<engine::Text> goldPriceText;
  engine::Ref<engine::GameObject> goldUnlockRoot, goldUnlockMaskRoot;
  std::function<void()> goldClickAnalyticsAction, goldSuccessAnalyticsAction;
  engine::Ref<engine::Text> tokenKeyPriceText;
  engine::Ref<engine::GameObject> tokenKeyUnlockRoot, tokenKeyUnlockMaskRoot;
  std::function<void()> tokenKeyClickAnalyticsAction, tokenKeySuccessAnalyticsAction;

  // A null item keeps the current one; both actions are replaced (either may be empty).
  void SetUnlockType(const std::shared_ptr<UnLockItemData>& item, std::function<void()> unlockSuccessCallback,
                     bool availableFlag, std::function<void()> followUp);
  // For a record with an unlock item and a lock flag: an unlocked record shows the greyed look.
  template <class T>
  void SetUnlockData(const std::shared_ptr<T>& itemData, std::function<void()> unlockSuccessCallback,
                     std::function<void()> followUp) {
    if (!itemData) return;
    SetUnlockType(itemData->unLockItem(), std::move(unlockSuccessCallback), !itemData->isunlock(), std::move(followUp));
  }
  void SetUnlockSuccessCallback(std::function<void()> unlockSuccessCallback, std::function<void()> followUp);
  void SetUnlockType(bool availableFlag);
  void SetAvailable(bool flag) { SetUnlockType(flag); }
  void SetUnlockType(const std::string& unlockType, bool availableFlag);
  // The route analytics actions read the keyword when they run; an empty keyword drops them all.
  void SetUnlockAnalyticsAction(const std::string& keyword);
  void SetUnlockAnalyticsAction(std::function<void()> coinClick, std::function<void()> coinSuccess,
                                std::function<void()> watchClick, std::function<void()> watchSuccess,
                                std::function<void()> goldClick, std::function<void()> goldSuccess,
                                std::function<void()> keyClick, std::function<void()> keySuccess);
  void UpdatePriceTexts();
  void UpdateCoinPriceText();
  void UpdateGoldPriceText();
  void UpdateTokenKeyPriceText();

  void UnLockByCashBuy();
  void UnLockByGoldBuy();
  void UnLockByTokenKeyBuy();
  void UnLockByWatchAd();
  void OnRewardAdCompleted() override;
  void UnlockSuccess();

  void ShowNoEnoughCoinsDialog();
  void ShowNoEnoughGold();
  void ShowNoEnoughKeys();
  void ShowNoAdDialog();
  void GoShop();

  // Where the analytics events would go: (click or success, item type, route label). Set by the services.
  static inline std::function<void(bool success, const std::string& itemType, const std::string& route)> logUnlockEvent;

 private:
  void PayWith(bool isGold, bool isTokenKey);
  // The shortage notices go to the top bar, or with none in the scene to this panel as an OK notice.
  void ShowShortage(const char* text, bool question);
};
