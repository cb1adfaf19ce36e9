/*
 * The instance part holds authored references and limits plus private timers that Update advances;
 * ResetAutoHideTimeLeft and InvokeRequestMoreContensEvent change that state from outside. The
 * static part keeps no state and can be used without a component, though some of its functions
 * write to the objects or references they are given.
 */
#pragma once
// Beside a scroll view: asks for more content when the content is pulled beyond its far end for long enough, fades
// the scrollbar out after a quiet time, and offers the layout maths of scroll views. Zero counts and sizes give 0.
#include "engine/core/Vector2.h"
#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// The range check needs all three references below; the scrollbar fade needs only its canvas
// group.
class ScrollRectAdjust : public engine::Behaviour {
  ENGINE_TYPE(ScrollRectAdjust, engine::Behaviour)
 public:
  using RectAxis = engine::RectTransform::Axis;
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> scrollRectRectTransform;
  engine::Ref<engine::RectTransform> contentRectTransform;
  engine::AuthoredEvent<> requestMoreContensEvent;
  // Result of the latest check in Update; it keeps its old value while a reference is missing.
  bool inOutRangeState = false;
  // Unscaled seconds the content must stay out, without a break, before the event fires.
  float minOutRangeDuration = 0.5f;
  // Tolerance in anchored-position units, so a slight pull past the end does not count.
  float minOutRangeOffset = 10;
  // The fade is the last part of the interval, not an addition to it: with 5 and 1 the bar is
  // fully shown for 4 seconds and fades during the fifth.
  float autoHideFadeTime = 1;
  float autoHideScrollInterval = 5;
  engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

  void Update() override;
  void InvokeRequestMoreContensEvent();
  // The countdown starts at 0, so the scrollbar's alpha is not touched until the first call of
  // this.
  void ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }
  bool CheckOutRange();
  void Reset() { GetItems(); }
  void GetItems();
  // Lowest position in x, highest in y, as of the last CheckOutRange with that axis enabled; zero
  // before that.
  engine::Vector2 contentVerticalPositionRange() const { return contentVerticalPositionRange_; }
  engine::Vector2 contentHorizontalPositionRange() const { return contentHorizontalPositionRange_; }

  // Writes the range and also the three intermediate values, for callers that need the parts.
  static void GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                               float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                               float contentAnchorMin, float contentAnchorMax, float contentPivot);
  static void GetPositionRange(engine::Vector2& range, engine::RectTransform* scrollRect,
                               engine::RectTransform* scrollContent, RectAxis axis);
  // Computes the range and tests one end of it in a single call.
  static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                       float& pivotPositionOffset, float currentPosition, float maxOffset,
                                       bool checkMinRange, float scrollRectSizeValue, float contentSizeValue,
                                       float contentAnchorMin, float contentAnchorMax, float contentPivot);
  static RectAxis GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect);
  static float GetVectorAxisValue(RectAxis axis, engine::Vector2 vectorValue);
  static float GetElementSizeValue(RectAxis axis, const engine::LayoutElement* layoutElementPreset);
  static float GetPaddingValue(const engine::LayoutGroup* gridLayoutGroup, RectAxis axis);
  static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
  // How many elements fit in one line; 0 when nothing does (a zero element and space).
  static float GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
  // Takes axis, content and minimum size from the scroll view, then uses the overload below.
  static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                  const engine::LayoutElement* layoutElementPreset, engine::ScrollRect* scrollRect,
                                  float additionLayoutSize);
  // The content and limit rectangles may be null: the size is then not applied, or has no lower
  // bound. A grid works without a preset, other groups need one.
  static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                  const engine::LayoutElement* layoutElementPreset, RectAxis axis,
                                  engine::RectTransform* contentRect, float additionLayoutSize,
                                  engine::RectTransform* limitShowAreaRect);
  static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

 private:
  // Limits the event to one per stay outside the range.
  bool hasSendEvent = false;
  float currentOutRangeRangeTime = 0;
  engine::Vector2 contentHorizontalPositionRange_{};
  engine::Vector2 contentVerticalPositionRange_{};
  engine::Vector2 currentContentPosition{};
  float autoHideScrollIntervalTimeLeft = 0;
};
