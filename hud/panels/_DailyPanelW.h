#pragma once
// The daily panel's widget on the stack, with the handlers of its close and claim buttons (the daily bonus fills the claims).
#include "ui/widget/Widget.h"

class _DailyPanelW : public Widget {
  ENGINE_TYPE(_DailyPanelW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  void onClose();
  void onClaim() {}
  void onWatchClaim() {}

 protected:
  // Nothing at creation: the own tween is fetched on first use.
  void OnCreate() override {}
};
