#pragma once
// Advances a page snapper, or scrolls a plain scroll view by one element, whenever nobody has touched the screen
// for a while: the first action comes actionIntervalAfterPointUp after the last touch, further ones every
// actionIntervalAfterPreAction. At an end it restarts from the other end or turns back (moveLoopType).
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ScrollRect;
class Text;
class Tween;
}  // namespace engine

namespace Vorbel {
class PromotScrollListPageSelect;
}

class EmptyTouchAutoActionDeal : public engine::Behaviour {
  ENGINE_TYPE(EmptyTouchAutoActionDeal, engine::Behaviour)
 public:
  enum class LoopType { Restart = 0, Yoyo = 1 };
  ENGINE_NESTED_ENUM(LoopType, Restart, Yoyo)
  using Axis = engine::RectTransform::Axis;
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> testInfo;
  bool ignoreTimeScale = true;
  float detectTouchDelay = 0;
  float detectTouchDelayLeft = 0;
  float actionIntervalAfterPointUp = 2;
  float actionIntervalAfterPreAction = 1;
  float nextActionTimeLeft = -1;
  engine::AuthoredEvent<> addtionActionAfterAutoAction;
  int moveDirection = 1;
  LoopType moveLoopType = LoopType::Restart;
  engine::Ref<Vorbel::PromotScrollListPageSelect> pageSelect;
  engine::Ref<engine::ScrollRect> scrollRect;
  int elementOffset = 100;
  float scrollContentTweenDuration = 0.5f;
  bool alwayCaculatePositionRange = false;
  Axis scrollAxis = Axis::Horizontal;
  engine::Vector2 contentPositionRange{0, 0};
  std::shared_ptr<engine::Tween> preTweener;

  // Touches on the screen; on this desktop the mouse stands in: 1 for the left or the right button, 2 for both.
  static int currentScreenTouchCount();
  float deltaTime() const;

  void Start() override;
  void Update() override;
  void CheckTimeValues();
  void TriggerAutoAction();
  void CheckTriggePageStepAction();
  void CheckTriggerScrollRectScrollContent();
  void CaculateScrollRectContentPositionRange();
  void CheckPageSelectOrScrollItemInfo();
  void FreshTestInfo();

 private:
  void ResetActionTime();
};
