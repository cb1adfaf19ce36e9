#pragma once
// Shows one group of objects while an interstitial of its type can be shown and another while none can, and shows
// that interstitial when pressed. The objects are touched only when the availability changes.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "services/ads/SDKManager.h"

class InterstitialAdStateButton : public engine::Behaviour {
  ENGINE_TYPE(InterstitialAdStateButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool adStateFlag = false;
  bool preAdStateFalg = true;
  SDKManager::InterstitialAdsType adType = SDKManager::InterstitialAdsType::InterstitialHouseAd;
  bool autoDetectAdStateAndChangeType = true;
  bool isInterstitialAdReadyFlag = false;
  bool isInterstitialHouseAdReadyFlag = false;
  bool isFullScreenInterstitialHouseAdReadyFlag = false;
  std::vector<engine::Ref<engine::GameObject>> availableStateItems;
  std::vector<engine::Ref<engine::GameObject>> noAvailableStateItems;

  void Start() override { SetAdState(DetectAdState()); }
  void Update() override { CheckAdState(); }
  bool DetectAdState();
  void CheckAdState();
  void SetAdState(bool flag);
  void SetAdState() { SetAdState(adStateFlag); }
  static void ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);
  void ShowInterstitialAds();
};
