#pragma once
// The garage's own widget on the widget stack.
#include "ui/widget/Widget.h"

class GarageW : public Widget {
  ENGINE_TYPE(GarageW, Widget)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  // The tween is fetched when first used.
  void OnCreate() override {}

 public:
  void OnDestroy() override { DestroyWidget(); }
};
