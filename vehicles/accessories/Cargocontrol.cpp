/*
 * Registers the cargo's size, limit group and kind with reflection under their member names.
 */
#include "vehicles/accessories/Cargocontrol.h"

#include "engine/object/TypeInfo.h"

void Cargocontrol::Reflect(engine::TypeInfo& t) {
  t.Field("cargoSize", &Cargocontrol::cargoSize)
      .Field("triggerCombos", &Cargocontrol::triggerCombos)
      .Field("cargoType", &Cargocontrol::cargoType);
}
