#pragma once
// The second-chance offer after a time-out in the forklift challenge and career. Shown only when a route can pay
// at that moment (a ready rewarded advert, or coins for the unlock item's price, or always-show); a SecondClock
// counts `duration` seconds; running out or declining runs the cancel action, a paid route the success action.
// A success that arrives after the offer ended (declined, run out, a late advert) is ignored with a warning.
#include <functional>
#include <memory>
#include <string>

#include "core/data/DataKeys.h"
#include "core/data/UnLockItemData.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/ingame/SecondClock.h"

class SavemePanel : public SDKComponent {
  ENGINE_TYPE(SavemePanel, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord = "saveme";
  bool setTimeScale = false;
  bool alwayShowSavemePanel = false;
  float duration = 5;
  UnlockTypeDataKeys priceTypes = UnlockTypeDataKeys::CoinAndWatchAd;
  // The unlock item whose coin price the coin route pays.
  std::string unLockItemKey = "saveMeUnlock";
  engine::Ref<engine::Text> coinPriceText;
  std::function<void()> successAction;
  std::function<void()> cancelAction;
  float clockDelayInClick = 1;
  engine::Ref<SecondClock> secondClock;
  bool detectFlag = false;
  bool isFinish = false;
  bool initHide = true;

  // The level controller's entry: without a panel, "Null Saveme Panel " and the cancel action at once.
  static void Show(SavemePanel* savemepanel, std::function<void()> _successAction, std::function<void()> _cancelAction);
  void Show(std::function<void()> _successAction, std::function<void()> _cancelAction);
  void CancelSaveme() { CancelSaveWithDelay(0); }
  void CancelSaveWithDelay(float delayTime);
  void DelayCancelAction();
  void SuccessSaveme();
  void DelayCounter();
  void ResetCounter();

  // The two routes, for the panel's buttons.
  void OnCoinClick();
  void OnAdvertClick();
  void OnRewardAdCompleted() override;

  std::shared_ptr<UnLockItemData> unLockItem() const;
  bool IsOffering() const { return detectFlag; }

  void Start() override;
  void Update() override;

 private:
  bool RouteAllowed(const char* route) const;
};
