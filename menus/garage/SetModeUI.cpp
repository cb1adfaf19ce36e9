/*
 * Switches garage objects on or off once at start, according to the key of the current mode data.
 * A mode with any other key leaves the buttons as they were authored.
 */
#include "menus/garage/SetModeUI.h"

#include "core/hub/Main.h"
#include "ui/widget/UpperLinks.h"

void SetModeUI::Reflect(engine::TypeInfo& t) {
  t.Field("buyCarButton", &SetModeUI::buyCarButton)
      .Field("paintButton", &SetModeUI::paintButton)
      .Field("wheelButton", &SetModeUI::wheelButton)
      .Field("itemPanel", &SetModeUI::itemPanel)
      .Field("CraneModeobj", &SetModeUI::CraneModeobj)
      .Field("oneCarUpgrade", &SetModeUI::oneCarUpgrade);
}

void SetModeUI::SetMode() {
  ToggleOjectActive(CraneModeobj, false);
  auto mode = Main::Sington()->GetNowModeData();
  // Without mode data the key is empty and matches neither branch.
  const std::string key = mode ? mode->Key : std::string();
  if (key == "Mode1") {
    ToggleOjectActive(paintButton.Get(), false);
  } else if (key == "Mode5") {
    ToggleOjectActive(paintButton.Get(), false);
    ToggleOjectActive(wheelButton.Get(), false);
    SetOnlyOneCarUIState();
  }
}

// Swaps the item panel for the single vehicle's upgrade object.
void SetModeUI::SetOnlyOneCarUIState() {
  ToggleOjectActive(itemPanel.Get(), false);
  ToggleOjectActive(oneCarUpgrade.Get(), true);
}
