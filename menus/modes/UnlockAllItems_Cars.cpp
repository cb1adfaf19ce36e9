/*
 * Feeds the vehicles of a garage to the unlock-all offer and refreshes the garage page after the
 * sale, once the records are unlocked. A null garage gives an empty set, which hides the offer.
 */
#include "menus/modes/UnlockAllItems_Cars.h"

#include "menus/garage/Garage.h"

void UnlockAllItems_Cars::Reflect(engine::TypeInfo& t) {
  ReflectOffer<UnlockAllItems_Cars>(t);
  t.Field("targetGarage", &UnlockAllItems_Cars::targetGarage);
}

void UnlockAllItems_Cars::SetGarage(Garage* garage) {
  targetGarage = garage;
  SetDatas(garage ? garage->cars : std::vector<std::shared_ptr<CarData>>{});
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
  UnlockAllItems_LimitGood<CarData>::UnlockAllSuccess();
  if (Garage* garage = targetGarage.Get()) garage->FreashPage();
}
