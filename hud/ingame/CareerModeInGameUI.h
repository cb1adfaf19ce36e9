#pragma once
// The forklift career's display: clock, wave and item lines, the fail reason, the congratulations of a result that
// opens the free mode, the level preview, and the panels it closes again (fail, win) for the next wave or level.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/ingame/MissionInfoUI.h"
#include "hud/ingame/ModeInGameUI.h"

class CareerModeInGameUI : public ModeInGameUI {
  ENGINE_TYPE(CareerModeInGameUI, ModeInGameUI)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> remainTime;
  bool isShowFail = false;
  engine::Ref<MissionInfoUI> missionInfoUI;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> congratulations;  // with a named tween on its object
  engine::Ref<engine::Text> timeOut;
  engine::Ref<engine::Text> crashed;
  std::string waveInfoFormat = "{0}/{1}";
  engine::Ref<engine::Text> waveInfoText;
  std::vector<engine::Ref<engine::Text>> waveInfoAdditionText;
  std::string itemInfoFormat = "{0}/{1}";
  engine::Ref<engine::Text> itemMissionInfo;

  void Start() override;
  void FreshTimeShow() override;
  void OpenPause() override { StandardOpenPause(); }
  void ClosePause() override { StandardClosePause(); }
  void OpenFail() override;
  void CloseFail() override;
  void OpenWin() override;
  void CloseWin() override;
  void OpenPreview() override;
  void ClosePreview() override;
  void UpdateInfo() override;
  void ShowInfo(const std::string& info);
  void ShowMissionInfo(const std::string& info, bool issuccess);

  // "{0}" and "{1}" of `format` replaced by the two numbers.
  static std::string Format(const std::string& format, int a, int b);

 private:
  void FreshItemLine();
};
