#pragma once
// Scrolls the daily row so that today's cell is in view: a one-second glide after the panel opens, or a fixed
// place every frame.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "rewards/DailyBonusControl.h"

class DayLayoutMove : public engine::Behaviour {
  ENGINE_TYPE(DayLayoutMove, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::RectTransform> LayoutRoot;
  engine::Ref<DailyBonusControl> dailyBonusControl;
  engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
  float offset_XX = 0;
  int showNumber = 5;
  bool AlwaysUpdatePosition = false;
  float LayoutRootX = 0;

  void Start() override;
  void Update() override;
  void FreshPosition();
  // The cell to bring into view: today's, but never one of the first showNumber / 2.
  int TargetIndex() const;

 private:
  float GoalX(float fromX) const;
  engine::Routine Glide(float goal);
};
