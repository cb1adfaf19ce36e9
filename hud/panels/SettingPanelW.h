#pragma once
// The settings panel's widget on the stack: its switches are its authored children; a few handlers for its buttons.
#include "ui/widget/Widget.h"

class SettingPanelW : public Widget {
  ENGINE_TYPE(SettingPanelW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  void showhousead();
  void hidehousead();
  void start();
  void OnProMode() {}

 protected:
  // Nothing at creation: the own tween is fetched on first use.
  void OnCreate() override {}
};
