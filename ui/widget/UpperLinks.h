#pragma once
// What the widget library and the controls ask of the menus and rewards above them. Those libraries fill these in
// when they start; until then each answer is the plain one given here (no garage, no top bar, no daily offer).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/CarData.h"
#include "core/data/DataKeys.h"
#include "core/data/UnLockItemData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UITexture.h"

struct UpperLinks {
  // menus/garage: a garage controller exists, and its current vehicle falls back from trial paint and wheels.
  std::function<bool()> garageExists;
  std::function<void()> checkCarSurface;
  // hud/panels: the scene has a top bar.
  std::function<bool()> topBarExists;
  // rewards: today's advert-doubled daily bonus was taken; a lottery spin is on offer.
  std::function<bool()> hasGotAdsReward;
  std::function<bool()> isLotteryAvailable;

  // ---- for hud/panels (the message dialog, the top bar) ----
  // menus/garage: an unlock panel of the scene is handed `item` (none keeps its own) and the action to run once it
  // is unlocked, and shows its routes available or greyed. Without the menus nothing happens.
  std::function<void(engine::Component* panel, const std::shared_ptr<UnLockItemData>& item,
                     std::function<void()> success, bool available)>
      setUnlockPanel;
  // rewards: listeners of the daily bonus's reward event (the top bar's red point); the id removes one again.
  std::function<int(std::function<void()>)> subscribeDailyReward;
  std::function<void(int)> unsubscribeDailyReward;
  // ---- end of hud/panels ----

  // ---- hud/ingame (filled by services): analytics of the HUD's offers (the second chance's show event).
  std::function<void(const std::string& itemType)> logItemShowEvent;
  // ---- end hud/ingame

  // ---- hud/ingame's second chance (filled by menus): it pays through the scene's unlock panel. The panel takes
  // `keyword` for its route analytics, refreshes its price texts and runs `advertClick` whenever its advert route is
  // tapped. Without the menus nothing happens.
  std::function<void(engine::Component* panel, const std::string& keyword, std::function<void()> advertClick)>
      prepareUnlockPanel;
  // ---- end of the second chance
  // ---- rewards (filled by menus): the garage's vehicle list, empty without a garage (a won vehicle is looked up
  // there first).
  std::function<std::vector<std::shared_ptr<CarData>>()> garageCars;
  // The lottery's paid spins: an unlock panel offers the routes an unlock-type name allows ("WatchAd"), usable or
  // greyed, and runs `success` after a payment. Without the menus nothing happens.
  std::function<void(engine::Component* panel, const std::string& unlockType, std::function<void()> success,
                     bool available)>
      setUnlockPanelRoutes;
  // ---- end rewards

  static UpperLinks& Get();

  static bool GarageExists() { return Get().garageExists && Get().garageExists(); }
  static void CheckCarSurface() {
    if (Get().checkCarSurface) Get().checkCarSurface();
  }
  static bool TopBarExists() { return Get().topBarExists && Get().topBarExists(); }
  static bool HasGotAdsReward() { return Get().hasGotAdsReward && Get().hasGotAdsReward(); }
  static bool IsLotteryAvailable() { return Get().isLotteryAvailable && Get().isLotteryAvailable(); }
  // hud/panels
  static int SubscribeDailyReward(std::function<void()> listener) {
    return Get().subscribeDailyReward ? Get().subscribeDailyReward(std::move(listener)) : 0;
  }
  static void UnsubscribeDailyReward(int id) {
    if (id && Get().unsubscribeDailyReward) Get().unsubscribeDailyReward(id);
  }
  static void SetUnlockPanel(engine::Component* panel, const std::shared_ptr<UnLockItemData>& item,
                             std::function<void()> success, bool available) {
    if (panel && Get().setUnlockPanel) Get().setUnlockPanel(panel, item, std::move(success), available);
  }
  static void PrepareUnlockPanel(engine::Component* panel, const std::string& keyword,
                                 std::function<void()> advertClick) {
    if (panel && Get().prepareUnlockPanel) Get().prepareUnlockPanel(panel, keyword, std::move(advertClick));
  }
  static void SetUnlockPanelRoutes(engine::Component* panel, const std::string& unlockType,
                                   std::function<void()> success, bool available) {
    if (panel && Get().setUnlockPanelRoutes)
      Get().setUnlockPanelRoutes(panel, unlockType, std::move(success), available);
  }
  static std::vector<std::shared_ptr<CarData>> GarageCars() {
    return Get().garageCars ? Get().garageCars() : std::vector<std::shared_ptr<CarData>>{};
  }
  static void LogItemShowEvent(const std::string& itemType) {
    if (Get().logItemShowEvent) Get().logItemShowEvent(itemType);
  }
};

// Switches an object on or off: nothing when it is missing or its own flag already has the value.
inline void ToggleOjectActive(engine::GameObject* item, bool flag) {
  if (item && item->activeSelf() != flag) item->SetActive(flag);
}

inline void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
  for (const auto& item : items) ToggleOjectActive(item.Get(), flag);
}

// ---- menus/modes: the show and hide lists of objects that several owners switch (mode cards, control types).
// Appends every item to `show` when `flag`, else to `hide`.
inline void AddItem(std::vector<engine::Ref<engine::GameObject>>& show, std::vector<engine::Ref<engine::GameObject>>& hide,
                    bool flag, const std::vector<engine::Ref<engine::GameObject>>& items) {
  auto& into = flag ? show : hide;
  into.insert(into.end(), items.begin(), items.end());
}
// Removes from `all` one occurrence of every element of `cull`: what someone wants shown is not hidden.
inline void CullItems(std::vector<engine::Ref<engine::GameObject>>& all,
                      const std::vector<engine::Ref<engine::GameObject>>& cull) {
  for (const auto& item : cull)
    for (auto it = all.begin(); it != all.end(); ++it)
      if (it->Get() == item.Get()) {
        all.erase(it);
        break;
      }
}
// ---- end menus/modes

// The picture at a resource path ("Icon/Symbol/Coin"); none for an empty path or when there is none. No log.
inline std::shared_ptr<engine::UITexture> GetIcon(std::string_view iconPath) {
  if (iconPath.empty()) return nullptr;
  return engine::Resources::Load<engine::UITexture>(iconPath, true);
}

// Which payment routes an unlock-type key allows: an empty key allows every route, any other the routes whose
// name it contains ("CoinAndWatchAd": coins and adverts).
inline bool UnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType) {
  return unlockType.empty() || unlockType.find(engine::EnumName(targetType)) != std::string_view::npos;
}
inline bool OnlyUnlockTypeAvailable(std::string_view unlockType, UnlockTypeDataKeys targetType) {
  return !unlockType.empty() && unlockType == engine::EnumName(targetType);
}
inline bool CoinUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::Coin); }
inline bool WatchUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::WatchAd); }
inline bool GoldUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::Gold); }
inline bool TokenKeyUnlockAvailable(std::string_view t) { return UnlockTypeAvailable(t, UnlockTypeDataKeys::TokenKey); }
