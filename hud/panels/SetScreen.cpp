/*
 * Derives the window width from the screen height on waking: 720 gives 1200.
 */
#include "hud/panels/SetScreen.h"

#include "engine/core/Log.h"
#include "engine/runtime/Screen.h"

void SetScreen::Awake() {
  const int height = engine::Screen::height();
  engine::Screen::SetResolution(static_cast<int>(static_cast<float>(height) * 1.66667f), height, false);
  engine::Log::Info("SetScreen");
}
