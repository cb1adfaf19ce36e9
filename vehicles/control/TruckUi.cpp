/*
 * Registers the road panel's parts through the template that CraneUI also uses.
 */
#include "vehicles/control/TruckUi.h"

void TruckUi::Reflect(engine::TypeInfo& t) { ReflectPanel<TruckUi>(t); }
