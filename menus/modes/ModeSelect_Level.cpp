#include "menus/modes/ModeSelect_Level.h"

#include "core/hub/ModeInfo.h"
#include "menus/garage/Garage.h"
#include "ui/widget/WidgetManager.h"

void ModeSelect_Level::SaveChangeMode() {
  MakeModeCurrent();
  ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_Level::PlayMode() {
  SaveChangeMode();
  // The level pages are the garage's vehicles: a garage showing another mode's vehicles is loaded again for this
  // mode, and opens the level selection itself.
  Garage* garage = Garage::garage.Get();
  auto data = modeData();
  bool sameVehicles = garage && data && garage->cars.size() == data->Car_list.size();
  for (size_t i = 0; sameVehicles && i < garage->cars.size(); ++i)
    sameVehicles = garage->cars[i] && data->Car_list[i] && garage->cars[i]->Key == data->Car_list[i]->Key;
  if (garage && !sameVehicles) {
    Garage::initWidgets = true;
    Garage::initWidgetType = WidgetName::LevelSelectPanel;
    LoadGameScene("Garage");
  } else if (auto* manager = WidgetManager::Instance()) {
    manager->Pop(WidgetName::ModesSelectPanel, true);
    manager->Push(WidgetName::LevelSelectPanel, true, true, false, false, true);
  }
  ModeSelectBaseButton::PlayMode();
}
