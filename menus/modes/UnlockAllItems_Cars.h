/*
 * Takes its records from the garage passed to SetGarage and remembers that garage, so a sale can
 * refresh its page.
 */
#pragma once
// The offer of every vehicle of the garage.
#include "core/data/CarData.h"
#include "engine/object/Ref.h"
#include "menus/modes/UnlockAllItems_LimitGood.h"

class Garage;

class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<CarData> {
  ENGINE_TYPE(UnlockAllItems_Cars, AnalyticsEvent)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<Garage> targetGarage;

  void SetGarage(Garage* garage);
  void UnlockAllSuccess() override;
};
