#pragma once
// One mode's in-game display: its pause, win, fail and preview panels, nine panel operations (empty here), the
// clock text and the refresh routine every display runs: once a second of game time while the level runs; the
// first pass that finds the level not running ends it for good.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "ui/widget/UITweenList.h"

class ModeInGameUI : public engine::Behaviour {
  ENGINE_TYPE(ModeInGameUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::GameObject> pause;
  engine::Ref<engine::GameObject> win;
  engine::Ref<engine::GameObject> fail;
  engine::Ref<AdditionResultReward> additionResultReward;
  engine::Ref<engine::GameObject> previewGameObject;
  engine::Ref<UITweenList> previewTweenList;
  std::vector<engine::Ref<ResultInfoDetail>> previewInfoDetail;

  virtual void OpenPause() {}
  virtual void ClosePause() {}
  virtual void OpenFail() {}
  virtual void CloseFail() {}
  virtual void OpenWin() {}
  virtual void CloseWin() {}
  virtual void OpenPreview() {}
  virtual void ClosePreview() {}
  virtual void UpdateInfo() {}

  // The remaining-time text: minutes and seconds below an hour, hours, minutes and seconds from then on.
  static std::string TimeText(float time);
  static void SetTime(engine::Text* text, float time);
  // Posts "FreashCtrl" so the drive controls apply the stored control type again.
  void FreashCtrl();
  // One refresh of the figures.
  virtual void FreshTimeShow() {}

  void Start() override;

 protected:
  // The standard steps shared by the displays.
  void StandardOpenPause();
  void StandardClosePause();
  // False when the fail panel is already open (nothing done).
  bool StandardOpenFail(bool& isShowFail);
  void StandardOpenWin();
  // For the log line of a routed call.
  friend class CarParkUICtrl;

 private:
  engine::Routine RefreshRoutine();
  engine::Ref<engine::GameObject> closingPause_;
  uint64_t pauseCloseToken_ = 0;
};
