#pragma once
// A side panel of the garage on the widget stack; its content is its authored children.
#include "ui/widget/Widget.h"

class SidePanelW : public Widget {
  ENGINE_TYPE(SidePanelW, Widget)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  // Nothing at creation: the own tween is fetched on first use.
  void OnCreate() override {}
};
