#pragma once
// What the widget library and the controls ask of the menus and rewards above them. Those libraries fill these in
// when they start; until then each answer is the plain one given here (no garage, no top bar, no daily offer).
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

struct UpperLinks {
  // menus/garage: a garage controller exists, and its current vehicle falls back from trial paint and wheels.
  std::function<bool()> garageExists;
  std::function<void()> checkCarSurface;
  // menus/panels: the scene has a top bar.
  std::function<bool()> topBarExists;
  // rewards: today's advert-doubled daily bonus was taken; a lottery spin is on offer.
  std::function<bool()> hasGotAdsReward;
  std::function<bool()> isLotteryAvailable;


  // ---- hud/ingame (filled by services): analytics of the HUD's offers (the second chance's show event).
  std::function<void(const std::string& itemType)> logItemShowEvent;
  // ---- end hud/ingame

  static UpperLinks& Get();

  static bool GarageExists() { return Get().garageExists && Get().garageExists(); }
  static void CheckCarSurface() {
    if (Get().checkCarSurface) Get().checkCarSurface();
  }
  static bool TopBarExists() { return Get().topBarExists && Get().topBarExists(); }
  static bool HasGotAdsReward() { return Get().hasGotAdsReward && Get().hasGotAdsReward(); }
  static bool IsLotteryAvailable() { return Get().isLotteryAvailable && Get().isLotteryAvailable(); }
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
