#include "hud/ingame/CarParkUICtrl.h"

#include <algorithm>

#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "ui/widget/UITween.h"

void CarParkUICtrl::Reflect(engine::TypeInfo& t) {
  t.Field("blackPanel", &CarParkUICtrl::blackPanel);
  t.Field("infoText", &CarParkUICtrl::infoText);
  t.Field("levelTipText", &CarParkUICtrl::levelTipText);
  t.Field("TipButton", &CarParkUICtrl::TipButton);
  t.Field("skipButton", &CarParkUICtrl::skipButton);
  t.Field("savemePanel", &CarParkUICtrl::savemePanel);
  t.Field("markShow", &CarParkUICtrl::markShow);
  t.Field("forkliftModeInGameUI", &CarParkUICtrl::forkliftModeInGameUI);
  t.Field("forkliftVideoRoot", &CarParkUICtrl::forkliftVideoRoot);
  t.Field("forkliftHideVideoViews", &CarParkUICtrl::forkliftHideVideoViews);
  t.Field("modeUIs", &CarParkUICtrl::modeUIs);
  t.Method("OpenWin", &CarParkUICtrl::OpenWin);
  t.Method("CloseWin", &CarParkUICtrl::CloseWin);
  t.Method("OpenFail", &CarParkUICtrl::OpenFail);
  t.Method("CloseFail", &CarParkUICtrl::CloseFail);
  t.Method("OpenPause", &CarParkUICtrl::OpenPause);
  t.Method("ClosePause", &CarParkUICtrl::ClosePause);
  t.Method("OpenPreview", &CarParkUICtrl::OpenPreview);
  t.Method("ClosePreview", &CarParkUICtrl::ClosePreview);
  t.Method("CallLevel", &CarParkUICtrl::CallLevel);
}

ModeDataDataKeys CarParkUICtrl::nowMode() const { return ModeInfo::GetSington()->nowModeType(); }

ModeInGameUI* CarParkUICtrl::GetModeUI(ModeDataDataKeys modeType) const {
  for (const auto& ui : modeUIs)
    if (ui && ui->modeType == modeType) return ui.Get();
  engine::Log::Error("No in-game HUD for the mode " + engine::EnumName(modeType), name());
  return nullptr;
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
  if (infoText) infoText->text = info;
  UITween::ShowTween("ShowInfo", true);
}

void CarParkUICtrl::OpenWin() {
  if (auto* ui = CurrentUI()) ui->OpenWin();
}

void CarParkUICtrl::CloseWin() {
  if (auto* ui = CurrentUI()) ui->CloseWin();
}

void CarParkUICtrl::OpenFail() {
  if (isShowFail) return;
  isShowFail = true;
  auto* ui = CurrentUI();
  if (!ui) return;
  ui->failVariant = levelLink.failState ? levelLink.failState() : 1;
  engine::Log::Info(std::string("Fail panel: ") + (ui->failVariant == 0 ? "TimeOut" : "Crashed"));
  ui->OpenFail();
}

void CarParkUICtrl::CloseFail() {
  isShowFail = false;
  if (auto* ui = CurrentUI()) ui->CloseFail();
}

void CarParkUICtrl::OpenPause() {
  if (auto* ui = CurrentUI()) ui->OpenPause();
}

void CarParkUICtrl::ClosePause() {
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl");
  if (auto* ui = CurrentUI()) ui->ClosePause();
}

void CarParkUICtrl::OpenPreview() {
  if (levelLink.blackPanelChangeOver) levelLink.blackPanelChangeOver();
  TimeManager::scale(0);
  auto* ui = CurrentUI();
  if (!ui) return;
  auto career = levelLink.careerRecord ? levelLink.careerRecord() : nullptr;
  if (career && ui->additionResultReward) {
    AdditionResultReward* lines = ui->additionResultReward.Get();
    lines->ShowInfo(ResultInfoDetailType::MissionCount, std::to_string(career->waveCount()));
    lines->ShowInfo(ResultInfoDetailType::TotalReward, career->money(), 1);
    lines->ShowInfo(ResultInfoDetailType::MissionName, career->showName());
    lines->SetIcon(ResultInfoDetailType::MissionName, career->icon());
  }
  ui->OpenPreview();
}

void CarParkUICtrl::ClosePreview() {
  TimeManager::scale(1);
  if (auto* ui = CurrentUI()) ui->ClosePreview();
}

void CarParkUICtrl::CheckShowForkliftVideo(const std::string& cameraView) {
  const bool hidden = std::find(forkliftHideVideoViews.begin(), forkliftHideVideoViews.end(), cameraView) !=
                      forkliftHideVideoViews.end();
  auto* tween = forkliftVideoRoot ? forkliftVideoRoot->GetComponent<UITween>() : nullptr;
  if (!tween) return;
  if (!cameraView.empty() && !hidden) {
    if (!tween->isShow) tween->Show();
  } else if (tween->isShow) {
    tween->Hide();
  }
}

void CarParkUICtrl::CallLevel(const std::string& method) {
  if (levelLink.call)
    levelLink.call(method);
  else
    engine::Log::Warning("No level controller for " + method, name());
}
