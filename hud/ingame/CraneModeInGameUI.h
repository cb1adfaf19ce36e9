#pragma once
// The crane story line's display: the clock, and on the result the level's collection picture, with the
// new-collection label when this run completed the level for the first time.
#include <string>

#include "engine/ui/Image.h"
#include "hud/ingame/ModeInGameUI.h"

class CraneModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(CraneModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  bool isShowFail = false;
  engine::Ref<engine::Text> getNewCollection;
  engine::Ref<engine::Image> collectionImage;
  // Whether the level was completed before this run (taken at the display's first frame, before the controller
  // marks it completed).
  bool haveCompleted = false;

  void Start() override;
  void FreshTimeShow() override;
  void OpenPause() override { StandardOpenPause(); }
  void ClosePause() override {
    FreashCtrl();
    StandardClosePause();
  }
  void OpenFail() override { StandardOpenFail(isShowFail); }
  void OpenWin() override;
  void SetWinInfo(int, int, std::string, std::string, int) {}
};
