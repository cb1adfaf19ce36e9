#pragma once
// The base of the panels that present one game mode: the cyan "not yet done" tint of their pictures and the way to
// the shop.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "ui/widget/Widget.h"

class ModePanelBase : public Widget {
  ENGINE_TYPE(ModePanelBase, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  virtual void SetGray(engine::Image* image, bool isGray);
  virtual void GoShop();
  // The item keys of the level records whose key contains `part`, in data order.
  static std::vector<std::string> LevelKeysWith(const std::string& part);
};

// The panels of one mode that fetch their tween when first used and leave the stack when destroyed.
class ModePanelWidget : public ModePanelBase {
 public:
  void OnDestroy() override { DestroyWidget(); }

 protected:
  void OnCreate() override {}
};
