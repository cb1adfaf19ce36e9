#pragma once
// The second-chance offer after a time-out: shown only when it can be paid (always-show, a ready rewarded advert,
// or enough coins for its unlock item), counting down `duration` seconds of real time before it gives up.
#include <functional>
#include <memory>
#include <string>

#include "core/data/UnLockItemData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class SavemePanel : public engine::Behaviour {
  ENGINE_TYPE(SavemePanel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // Offers the chance on `savemepanel`, else calls `cancelAction` at once ("Null Saveme Panel " without a panel).
  static void Show(SavemePanel* savemepanel, std::function<void()> successAction, std::function<void()> cancelAction);

  bool alwayShowSavemePanel = false;
  bool allowRewardAd = true;
  bool allowCoins = true;
  float duration = 5;
  // Key of the unlock item whose coin price the coin route pays.
  std::string unLockItemKey = "SaveMe";
  engine::Ref<engine::Text> countText;

  // The routes, for the panel's buttons.
  void PayWithCoins();
  void PayWithAd();
  void Cancel();

  bool IsShown() const;
  // True while a rewarded advert can be shown (none in this build).
  static inline std::function<bool()> rewardedAdReady = [] { return false; };

 private:
  int CoinPrice() const;
  void Close();
  void Finish(bool success);
  std::function<void()> success_, cancel_;
  uint64_t showId_ = 0;
};
