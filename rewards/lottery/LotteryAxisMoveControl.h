#pragma once
// The strip form of the lottery, like a slot machine's reel: the cells stand in a row inside a moving root that
// slides whole strip lengths plus the distance to the target; cells leaving the window on one side come round to
// the other, so the strip looks endless. The cell nearest the centre marker is the one pointed at.
#include "engine/core/Vector3.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "rewards/lottery/LotteryBaseControl.h"

class LotteryAxisMoveControl : public LotteryBaseControl {
  ENGINE_TYPE(LotteryAxisMoveControl, LotteryBaseControl)
 public:
  enum class ScrollDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  ENGINE_NESTED_ENUM(ScrollDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

  static void Reflect(engine::TypeInfo& t);

  ScrollDirection moveDirection = ScrollDirection::RightToLeft;
  engine::Ref<engine::Transform> axisMoveRoot;
  engine::Ref<engine::Transform> centerPivot;
  engine::Ref<engine::Transform> minLimit;
  engine::Ref<engine::Transform> maxLimit;
  engine::Ref<engine::Transform> tempPivot;
  float elementOffset = 200;
  int additionRoundCount = 2;
  bool keepClampItemPosition = true;

  bool IsHorizontal() const {
    return moveDirection == ScrollDirection::LeftToRight || moveDirection == ScrollDirection::RightToLeft;
  }

  void Start() override;
  void Update() override;
  void ApplyLayout() override;
  void ExcuteAction() override;
  int GetCurrentPointElementIndex() override { return GetNearstItems(centerPivot.Get()); }

  engine::Vector3 SetPosition(engine::Transform* evt, int offsetCount, bool isElement);
  void SetPosition(engine::Vector3& offsetVector, int offsetCount, bool isElement);
  void SetPosition(engine::Transform* evt, float value);
  void SetPosition(engine::Vector3& position, float value) const;
  void AdjustPosition(engine::Transform* evt, float value);
  void AdjustPosition(engine::Vector3& position, float value) const;
  float GetPosition(int offsetCount, bool isElement) const;
  float GetPosition(const engine::Vector3& position) const { return IsHorizontal() ? position.x : position.y; }
  void ClampItemPositions();
  int GetNearstItems(engine::Transform* target) const;

 private:
  // +1 for a root moving towards positive coordinates; the cells are laid out the other way.
  float RootSign() const {
    return moveDirection == ScrollDirection::LeftToRight || moveDirection == ScrollDirection::BottomToTop ? 1.0f
                                                                                                          : -1.0f;
  }
};
