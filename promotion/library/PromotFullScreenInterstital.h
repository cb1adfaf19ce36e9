#pragma once
// The full-screen house interstitial: a promotion item over the manager's full-screen games.
#include "promotion/library/PromotItem.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

class PromotFullScreenInterstital : public PromotItem {
  ENGINE_TYPE(PromotFullScreenInterstital, PromotItem)
 public:
  static void Reflect(engine::TypeInfo&) {}
  bool IsPromotInfoReady() override { return VorbelManagers::IsPromotFullScreenInterstitialReady(); }
  PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override {
    VorbelManagers* manager = VorbelManagers::UnSafeInstance();
    return manager ? manager->GetPromotFullScreenInterstitialInfo(cullItem) : nullptr;
  }
};

}  // namespace Vorbel
