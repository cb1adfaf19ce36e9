/*
 * Makes the card's mode current, then loads the "ingame" scene, with no level to choose.
 */
#include "menus/modes/ModeSelect_FreeRide.h"

void ModeSelect_FreeRide::SaveChangeMode() {
  MakeModeCurrent();
  ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_FreeRide::PlayMode() {
  SaveChangeMode();
  LoadGameScene("ingame");
  ModeSelectBaseButton::PlayMode();
}
