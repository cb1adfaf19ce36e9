#include "vehicles/control/TruckUi.h"

ENGINE_REGISTER(TruckUi)

void TruckUi::Reflect(engine::TypeInfo& t) { ReflectPanel<TruckUi>(t); }
