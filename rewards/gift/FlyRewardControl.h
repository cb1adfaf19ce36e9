#pragma once
// The flying gift of a level: at regular intervals of game time a gift flies along one of the paths with its own
// music; tapping it offers a gift for a rewarded advert, and the advert's reward runs the gift actions.
#include <string>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/spline/Spline.h"
#include "rewards/gift/DialogPanel_FlyReward.h"
#include "rewards/gift/FlyFollowSpline.h"

class FlyRewardControl : public engine::Behaviour {
  ENGINE_TYPE(FlyRewardControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  float intervalTime = 120;
  float nowTime = 120;
  std::string gameBGMusic;
  std::vector<std::string> giftBGMusics{"GIFT"};
  engine::Ref<DialogPanel_FlyReward> dialogPanel_FlyReward;
  engine::Ref<FlyFollowSpline> _flyFollowSpline;
  std::vector<engine::Ref<engine::Spline>> pathList;
  engine::Ref<engine::GameObject> flyingGift;
  engine::AuthoredEvent<> watchAdSucceedEvents;
  bool isShowing = false;

  FlyFollowSpline* flyFollowSpline();

  void Start() override { Init(); }
  void Init();
  void Update() override;
  void StartShow();
  void ShowOver();
  void Close() { ShowOver(); }
  void OnClickGift();
  void OnWatchAdSucceed();
  void OnNoAD();
  engine::Spline* RandomGiftPath();
  std::string RandomGiftBgMusic() const;
  void ChangeToGiftStateMusic();
  void ChangeToNormalMusic();

  static void LogEventName(const std::string& name);
};
