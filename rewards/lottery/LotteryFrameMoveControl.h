#pragma once
// The frame form of the lottery: the cells stand on fixed slots and a highlight frame hops from cell to cell,
// fading out and in, with pauses shaped by the curve, until it stops on the target after the extra rounds.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "rewards/lottery/LotteryBaseControl.h"

class LotteryFrameMoveControl : public LotteryBaseControl {
  ENGINE_TYPE(LotteryFrameMoveControl, LotteryBaseControl)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<engine::Transform>> itemPositionParents;
  bool useLocalTransformInfo = false;
  std::vector<engine::Ref<engine::Transform>> itemPositions;
  bool clockwise = true;
  float frameShowTweenDuration = 0.5f;
  float frameHideTweenDuration = 0.1f;
  engine::Ref<engine::CanvasGroup> frameCanvasGroup;
  bool skipUnavailableItems = true;
  int additionRoundCount = 2;
  float tempDuration = 0;
  int preValue = 0;
  int targetValue = 0;

  int moveDirection() const { return clockwise ? 1 : -1; }

  void Start() override;
  void ApplyLayout() override;
  void ExcuteAction() override;
  int GetCurrentPointElementIndex() override { return frameCanvasGroup ? GetNearstItems(frameCanvasGroup->transform()) : -1; }

  void GetItemPositions();
  static void GetChildPosition(std::vector<engine::Ref<engine::Transform>>& list, engine::Transform* parent,
                               bool includeDisactive);
  void ShowFrame(int elementIndex, std::function<void()> callback);
  void HideFrame(std::function<void()> callback) { FadeFrame(0, frameHideTweenDuration, std::move(callback)); }
  void FadeFrame(float endValue, float duration, std::function<void()> callback);
  void HidePositions();
  // The cell of a hop count, also for negative counts; -1 without cells.
  int ClampElementIndex(int index) const;
  int GetNearstItems(engine::Transform* target) const;
  void CheckChangeElement();
};
