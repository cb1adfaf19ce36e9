#pragma once
// One mode's in-game HUD: its pause, win, fail and preview panels and the figures it refreshes once a second.
#include "core/data/DataKeys.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/AdditionResultReward.h"

class ModeInGameUI : public engine::Behaviour {
  ENGINE_TYPE(ModeInGameUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The mode this HUD serves.
  ModeDataDataKeys modeType = ModeDataDataKeys::Mode_ForkliftLevel;
  engine::Ref<engine::GameObject> pause;
  engine::Ref<engine::GameObject> win;
  engine::Ref<engine::GameObject> fail;
  // The career's fail panel shows one of these by the controller's fail state.
  engine::Ref<engine::GameObject> failTimeOut;
  engine::Ref<engine::GameObject> failCrashed;
  engine::Ref<AdditionResultReward> additionResultReward;
  engine::Ref<engine::GameObject> previewInfoDetail;
  // The figures: remaining time, stored stars and progress.
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Text> missionText;

  virtual void OpenPause();
  virtual void ClosePause();
  virtual void OpenFail();
  virtual void CloseFail();
  virtual void OpenWin();
  virtual void CloseWin();
  virtual void OpenPreview();
  virtual void ClosePreview();
  virtual void UpdateInfo();

  // Which fail variant the career shows (0 time-out, 1 crashed); set before OpenFail.
  int failVariant = 1;
};
