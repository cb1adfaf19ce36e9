#pragma once
// The play scene's HUD facade: the black cover, the info line, the level tip, the skip button, the save-me panel
// and one ModeInGameUI per mode, opened and closed for the level controller. The facade knows the controller only
// through `LevelLink`, which the controller fills when it is created, so the HUD builds below the level rules.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataKeys.h"
#include "core/data/ForkLiftCareerData.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"

class CarParkUICtrl : public engine::Behaviour {
  ENGINE_TYPE(CarParkUICtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // What the HUD asks of the running level controller.
  struct LevelLink {
    std::function<int()> failState;  // CarParkGameRule::FailState as a number
    std::function<void()> blackPanelChangeOver;
    std::function<std::shared_ptr<ForkLiftCareerData>()> careerRecord;
    std::function<void(const std::string&)> call;  // a method of the controller, by name
  };
  static inline LevelLink levelLink;

  engine::Ref<engine::Image> blackPanel;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::GameObject> levelTipText;  // carries a Text and the tip's UITween
  engine::Ref<engine::GameObject> TipButton;
  engine::Ref<engine::GameObject> skipButton;
  engine::Ref<SavemePanel> savemePanel;
  engine::Ref<ForkliftLevelMarkShow> markShow;
  engine::Ref<ForkliftModeInGameUI> forkliftModeInGameUI;
  engine::Ref<engine::GameObject> forkliftVideoRoot;
  std::vector<std::string> forkliftHideVideoViews{"FristCamera"};
  std::vector<engine::Ref<ModeInGameUI>> modeUIs;
  bool isShowFail = false;

  ModeDataDataKeys nowMode() const;
  // The HUD of the mode: the first entry of `modeUIs` made for it, or none (logged).
  ModeInGameUI* GetModeUI(ModeDataDataKeys modeType) const;
  ModeInGameUI* CurrentUI() const { return GetModeUI(nowMode()); }

  void ShowInfo(const std::string& info);
  void OpenWin();
  void CloseWin();
  void OpenFail();
  void CloseFail();
  void OpenPause();
  void ClosePause();
  void OpenPreview();
  void ClosePreview();
  void CheckShowForkliftVideo(const std::string& cameraView);
  // The HUD's buttons reach the level controller through this: its method of that name runs.
  void CallLevel(const std::string& method);
};
