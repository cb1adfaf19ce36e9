#pragma once
// The shop widget's frame: while it shows, the coin adder tween hides (and in the play scene the shop slides in).
#include "ui/widget/Widget.h"

class ShopW : public Widget {
  ENGINE_TYPE(ShopW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  void OnShopShow();
  void OnShopHide();
  void CheckScene();

 protected:
  void OnCreate() override;
};
