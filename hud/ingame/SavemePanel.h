#pragma once
// The second-chance offer after a time-out in the forklift challenge and career. It pays through the scene's unlock
// panel (menus' `UnlockTypePanel`, reached through UpperLinks since hud sits below menus): the panel's coin route
// pays the price of `unLockItemKey`'s record, its advert route plays a rewarded advert, and either one's success is
// this offer's success. Shown only when a route can pay at that moment (a ready rewarded advert, or coins for the
// price, or always-show); a SecondClock counts `duration` seconds; running out or declining runs the cancel action.
// A success that arrives after the offer ended (declined, run out, a late advert) is ignored with a warning.
#include <functional>
#include <memory>
#include <string>

#include "core/data/DataKeys.h"
#include "core/data/UnLockItemData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "hud/ingame/SecondClock.h"

class SavemePanel : public engine::Behaviour {
  ENGINE_TYPE(SavemePanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord = "saveme";
  bool setTimeScale = false;
  bool alwayShowSavemePanel = false;
  float duration = 5;
  UnlockTypeDataKeys priceTypes = UnlockTypeDataKeys::CoinAndWatchAd;
  // The payment component, an `UnlockTypePanel`, and the unlock record handed to it at the first frame: its coin
  // price is the price of a second chance.
  engine::Ref<engine::Component> unlockTypePanel;
  std::string unLockItemKey = "saveMeUnlock";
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

  std::shared_ptr<UnLockItemData> unLockItem() const;
  bool IsOffering() const { return detectFlag; }

  void Start() override;
  void Update() override;

 private:
  bool RouteAllowed(const char* route) const;
};
