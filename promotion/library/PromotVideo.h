#pragma once
// A short-video view: a promotion item over the manager's video games, placed wherever a scene puts it.
#include "promotion/library/PromotItem.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

class PromotVideo : public PromotItem {
  ENGINE_TYPE(PromotVideo, PromotItem)
 public:
  static void Reflect(engine::TypeInfo&) {}
  bool IsPromotInfoReady() override { return VorbelManagers::IsPromotVideoReady(); }
  PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override {
    VorbelManagers* manager = VorbelManagers::UnSafeInstance();
    return manager ? manager->GetPromotVideoInfo(cullItem) : nullptr;
  }
};

}  // namespace Vorbel
