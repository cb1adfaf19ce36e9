#include "hud/ingame/ModeInGameUI.h"

#include "engine/ui/Text.h"
#include "hud/rewardfly/AdditionResultReward.h"

void ModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("modeType", &ModeInGameUI::modeType);
  t.Field("pause", &ModeInGameUI::pause);
  t.Field("win", &ModeInGameUI::win);
  t.Field("fail", &ModeInGameUI::fail);
  t.Field("failTimeOut", &ModeInGameUI::failTimeOut);
  t.Field("failCrashed", &ModeInGameUI::failCrashed);
  t.Field("additionResultReward", &ModeInGameUI::additionResultReward);
  t.Field("previewInfoDetail", &ModeInGameUI::previewInfoDetail);
  t.Field("timeText", &ModeInGameUI::timeText);
  t.Field("missionText", &ModeInGameUI::missionText);
  t.Method("UpdateInfo", &ModeInGameUI::UpdateInfo);
}

namespace {
void Toggle(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object && object->activeSelf() != on) object->SetActive(on);
}
}  // namespace

void ModeInGameUI::OpenPause() { Toggle(pause, true); }
void ModeInGameUI::ClosePause() { Toggle(pause, false); }
void ModeInGameUI::OpenWin() { Toggle(win, true); }
void ModeInGameUI::CloseWin() { Toggle(win, false); }
void ModeInGameUI::OpenPreview() { Toggle(previewInfoDetail, true); }
void ModeInGameUI::ClosePreview() { Toggle(previewInfoDetail, false); }
void ModeInGameUI::UpdateInfo() {}

void ModeInGameUI::OpenFail() {
  Toggle(failTimeOut, failVariant == 0);
  Toggle(failCrashed, failVariant != 0);
  Toggle(fail, true);
}

void ModeInGameUI::CloseFail() { Toggle(fail, false); }
