#pragma once
// A panel's banner request: its first frame asks for the banner with its options, disabling the panel closes it.
// Enabling the panel again makes no new request (one per component); a switch refresh does.
#include "core/hub/SDKComponent.h"
#include "engine/object/Enum.h"
#include "services/ads/BannerShowOptions.h"

class SDKBannerAdComponent : public SDKComponent {
  ENGINE_TYPE(SDKBannerAdComponent, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  enum class PromotBannerOption { None = 0, ForcePromotBanner = 1 };
  ENGINE_NESTED_ENUM(PromotBannerOption, None, ForcePromotBanner)

  bool destroyToClose = false;
  PromotBannerOption promotBannerOption = PromotBannerOption::None;
  BannerShowOptions ShowOption;
  static inline bool hasInitAds = false;

  void Start() override { LoadBannerAd(); }
  void OnDisable() override { CloseBanner(); }
  void FreashData() override;
  bool isBannerAdReadyFlag() const;
  void LoadBannerAd();
  void CloseBanner();
};
