/*
 * Keeps one banner component and a list of menu items for each of its options; closing and showing
 * act on that same component and leave the options alone.
 */
#pragma once
// Changes the options of one banner request through drop-down menus (the advert test scene).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "ui/controls/DropDownItem.h"

class SDKBannarTest : public engine::Behaviour {
  ENGINE_TYPE(SDKBannarTest, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<SDKBannerAdComponent> adsBannerLoader;
  std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
  std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
  std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;

  void Start() override;
  // The three Change handlers receive the picked item and do nothing when it or the banner
  // component is null.
  void ChangeAdsBannerSizeType(DropDownItem* item);
  void ChangeLayoutPosition(DropDownItem* item);
  void ChangeAdsBannerPromotOptionType(DropDownItem* item);
  void CloseBannerAd();
  void ShowBannerAd();
};
