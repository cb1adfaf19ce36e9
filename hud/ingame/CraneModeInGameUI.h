#pragma once
// The crane story line's HUD: its win panel shows the level's collection picture.
#include <string>

#include "engine/ui/Image.h"
#include "hud/ingame/ModeInGameUI.h"

class CraneModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(CraneModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Image> collectionIcon;  // on the win panel

  // "Icon/CraneModeLevelIcon/" and the current level's collection name.
  static std::string IconPath();
  void OpenWin() override;
};
