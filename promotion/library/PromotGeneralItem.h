#pragma once
// A general-purpose promotion item: it shows any promoted game whose resources of its kinds are ready, from the
// manager's ready group for exactly those kinds (found or made on the first check).
#include <vector>

#include "promotion/library/PromotItem.h"
#include "promotion/library/PromotTypes.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

class PromotItem_UnSpecialItem : public PromotItem {
  ENGINE_TYPE(PromotItem_UnSpecialItem, PromotItem)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes); }
  bool IsPromotInfoReady() override {
    VorbelManagers* manager = Manager();
    return manager && manager->IsPromotResourceReady(targetGroup, resourceTypes);
  }
  PromotGamePtr GetPromotInfo(const PromotGamePtr& cullItem) override {
    VorbelManagers* manager = Manager();
    return manager ? manager->GetPromotResourceInfo(targetGroup, resourceTypes, cullItem) : nullptr;
  }

  std::vector<PromotResourceType> resourceTypes;

 private:
  // The group belongs to the manager that made it: another manager means looking it up again.
  VorbelManagers* Manager() {
    VorbelManagers* manager = VorbelManagers::UnSafeInstance();
    if (manager != groupOwner.Get()) {
      groupOwner = engine::Ref<VorbelManagers>(manager);
      targetGroup = nullptr;
    }
    return manager;
  }
  PromotResourceReadyInfo* targetGroup = nullptr;
  engine::Ref<VorbelManagers> groupOwner;
};

}  // namespace Vorbel
