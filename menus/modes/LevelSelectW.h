#pragma once
// The level selection's widget on the widget stack.
#include "ui/widget/Widget.h"

class LevelSelectW : public Widget {
  ENGINE_TYPE(LevelSelectW, Widget)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  // The tween is fetched when first used.
  void OnCreate() override {}

 public:
  void OnDestroy() override { DestroyWidget(); }
};
