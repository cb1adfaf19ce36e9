#pragma once
// The house interstitial: a promotion item over the manager's interstitial games.
#include "promotion/library/PromotItem.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

class PromotInterstital : public PromotItem {
  ENGINE_TYPE(PromotInterstital, PromotItem)
 public:
  static void Reflect(engine::TypeInfo&) {}
  bool IsPromotInfoReady() override { return VorbelManagers::IsPromotInterstitialReady(); }
  PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override {
    VorbelManagers* manager = VorbelManagers::UnSafeInstance();
    return manager ? manager->GetPromotInterstitialInfo(cullItem) : nullptr;
  }
};

}  // namespace Vorbel
