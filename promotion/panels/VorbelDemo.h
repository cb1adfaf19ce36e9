#pragma once
// The promotion test panel (scene "PromotionTest", outside the game's flow): the identity the manager presents to
// the server (bundle and platform, each change re-initialises the manager), the culling of installed games, banner
// types and positions through a banner request, the house interstitials, the start-up list with and without its
// time-out, and a mail link typed into two fields.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "promotion/library/VorbelManagers.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "ui/controls/DropDownItem.h"

namespace Vorbel {

class VorbelDemo : public engine::Behaviour {
  ENGINE_TYPE(VorbelDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::InputField> startHead;
  engine::Ref<engine::InputField> targetEmail;
  engine::Ref<DropDownItem> bundleDrowDown;
  engine::Ref<engine::InputField> bundleInput;
  engine::Ref<DropDownItem> platform;
  engine::Ref<VorbelManagers> manager;
  engine::Ref<DropDownItem> bannerType;
  engine::Ref<DropDownItem> bannerPosition;
  engine::Ref<SDKBannerAdComponent> bannerAdItem;
  engine::Ref<engine::Toggle> CullInstallFlagToggle;

  void Start() override;
  void InitItems();
  void ChangePlatform(DropDownItem* item);
  void Init();
  void AddBundle();
  void ChangeBundle(DropDownItem* item);
  void ChangeBundle(const std::string& bundle);
  void ChangeBannerType(DropDownItem* item);
  void ChangeBannerPosition(DropDownItem* item);
  void CheckReload();
  void HideBannerAd();
  void ShowBannerAd();
  void ShowInterstitialAds();
  // The full-screen house interstitial, as the facade shows it.
  void ShowFullScreenInterstitialAds();
  void MoreGamesList_InitWithCheckTimeout();
  void MoreGameList_ShowAndCheck(bool forceTimeOut);
  void MoreGameList_ShowWithDelay();
  void ShowTip(const std::string& info);
  void SendEmail();
};

}  // namespace Vorbel
