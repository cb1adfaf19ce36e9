#pragma once
// The daily bonus panel's widget on the stack; the daily bonus itself is its authored content.
#include "ui/widget/Widget.h"

class DailyPanelW : public Widget {
  ENGINE_TYPE(DailyPanelW, Widget)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  // Nothing at creation: the own tween is fetched on first use.
  void OnCreate() override {}
};
