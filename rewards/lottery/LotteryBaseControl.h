#pragma once
// What every lottery spin form shares: the cells built from prize records, availability, the weights turned into
// ranges of [0, 1], the draw (with a one-time forced first prize), and the spin's events: start, a knot each time
// the pointer passes onto another cell, and the reward with the cell under the pointer when the movement ends.
// The forms supply the movement, the layout and the pointer.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/AnimationCurveField.h"
#include "engine/core/Vector3.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "rewards/lottery/LotteryBaseElement.h"

class LotteryBaseControl : public engine::Behaviour {
  ENGINE_TYPE(LotteryBaseControl, engine::Behaviour)
 public:
  using LotteryCallbackEvent = engine::AuthoredEvent<LotteryBaseElement*>;

  struct LotteryEvents {
    ENGINE_RECORD(LotteryEvents)
    static void Reflect(engine::TypeInfo& t);

    engine::AuthoredEvent<> startEvent;
    engine::Ref<engine::AudioSource> knotAuduioSource;
    std::vector<std::shared_ptr<engine::AudioClip>> knotClips;
    LotteryCallbackEvent knotItemEvent;
    LotteryCallbackEvent rewardItemEvent;

    // One knot clip picked at random, then the knot event.
    void InvokeKnotEvent(LotteryBaseElement* evt);
    bool operator==(const LotteryEvents&) const { return false; }
  };

  static void Reflect(engine::TypeInfo& t);

  LotteryEvents callbackEvents;
  bool ignoreTimeScale = true;
  engine::Ref<engine::Transform> itemsParent;
  engine::Ref<LotteryBaseElement> itemPrefab;
  LotteryBaseElement::List items;
  // Per prize: (range start, range end, share).
  std::vector<engine::Vector3> actionRateList;
  LotteryBaseElement::ViewData::List viewDatas;
  std::string firstLotteryPrefsKey = "isFirstLottery";
  int firstLotteryElementIndex = -1;
  int targetElementIndex = -1;
  engine::Ref<LotteryBaseElement> preElement;
  engine::Ref<LotteryBaseElement> currentElement;
  float duration = 2;
  engine::Ease tweenType = engine::Ease::OutSine;
  engine::AnimationCurve tweenAnimationCurve;

  void Start() override;
  void Update() override;
  virtual void ExcuteAction();
  virtual void ApplyLayout() {}
  virtual int GetCurrentPointElementIndex() { return -1; }
  virtual bool CheckAvailable(LotteryBaseElement::ViewData& data, bool& changeToBackupItem);

  void SetDatas(const LotteryBaseElement::ViewData::List& datas);
  void StartAction() { StartAction(-1); }
  void StartAction(int forceRewardIndex);
  void CheckAvailable();
  bool CheckAvailable(LotteryBaseElement* item);
  void FreshProbabilityList();
  int GetRandomActionListIndex();
  LotteryBaseElement* GetCurrentPointElement();
  void SetEase(const engine::TweenPtr& tweener);

  bool inAction() const { return _inAction; }
  bool firstLottery() const;
  void firstLottery(bool value);

 protected:
  void Finish();
  // The cell nearest to `target` by world distance (the first of equally near ones); -1 without cells.
  int NearestItem(const engine::Transform* target) const;
  int Count() const { return static_cast<int>(items.size() < viewDatas.size() ? items.size() : viewDatas.size()); }

 private:
  bool _inAction = false;
};
