#pragma once
// A daily panel's widget on the stack; its content is its authored children.
#include "ui/widget/Widget.h"

class DailyW : public Widget {
  ENGINE_TYPE(DailyW, Widget)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  // Nothing at creation: the own tween is fetched on first use.
  void OnCreate() override {}
};
