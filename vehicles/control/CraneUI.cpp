/*
 * Exposes the crane panel's own parts by name, then the shared road-panel parts through
 * TruckUi::ReflectPanel.
 */
#include "vehicles/control/CraneUI.h"

void CraneUI::Reflect(engine::TypeInfo& t) {
  t.Field("runControlRoot", &CraneUI::runControlRoot);
  t.Field("craneControlRoot", &CraneUI::craneControlRoot);
  t.Field("changeControlbutton", &CraneUI::changeControlbutton);
  TruckUi::ReflectPanel<CraneUI>(t);
}
