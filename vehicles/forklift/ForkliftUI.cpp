/*
 * Registers the forklift panel's parts and fits its row of lift controls to the number of lifts.
 */
#include "vehicles/forklift/ForkliftUI.h"

void ForkliftUI::Reflect(engine::TypeInfo& t) {
  t.Field("runControlRoot", &ForkliftUI::runControlRoot);
  t.Field("craneControlRoot", &ForkliftUI::craneControlRoot);
  TruckUi::ReflectPanel<ForkliftUI>(t);
  t.Field("forkLiftControlItems", &ForkliftUI::forkLiftControlItems);
  t.Method("SetControlCount", &ForkliftUI::SetControlCount);
}

// With six items and a count of 2, items 0 and 1 show; an empty slot still uses up its index.
void ForkliftUI::SetControlCount(int count) {
  for (size_t i = 0; i < forkLiftControlItems.size(); ++i)
    if (engine::GameObject* item = forkLiftControlItems[i].Get()) item->SetActive(static_cast<int>(i) < count);
}
