/*
 * Finds a car record by id among the current mode's cars and lends that lookup to PartyBus through
 * a static hook, set in Awake and cleared in OnDestroy.
 */
#include "menus/Garage.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/ModeInfo.h"
#include "vehicles/looks/PartyBus.h"

std::shared_ptr<CarData> Garage::GetCarData(const std::string& id) const {
  return DataStoreExtensions::TryGetCustom(carDatas, id);
}

void Garage::Awake() {
  garage = this;
  if (auto mode = ModeInfo::GetSington()->GetNowModeData(false)) carDatas = mode->Car_list;
  engine::Ref<Garage> self(this);
  PartyBus::garageCarData = [self](const std::string& id) -> std::shared_ptr<CarData> {
    Garage* g = self.Get();
    return g ? g->GetCarData(id) : nullptr;
  };
}

void Garage::OnDestroy() {
  // If another garage has already taken over the static, its hook has to stay.
  if (garage.Get() == this) {
    garage = nullptr;
    PartyBus::garageCarData = nullptr;
  }
}
