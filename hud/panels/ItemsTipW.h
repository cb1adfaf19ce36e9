#pragma once
// The short congratulation panel of a received item: pushed on the widget stack, it starts its sprite animation
// after `itemAnimDelay`, shows the item for `infoShowDuration`, plays the item's fly animations, and closes itself
// `itemAnimDuration` later; all on real time, so it runs out while the game is paused. The item is granted when
// the tip hides.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITexture.h"
#include "ui/controls/UiAnimation.h"
#include "ui/widget/Widget.h"

class ItemsTipW : public Widget {
  ENGINE_TYPE(ItemsTipW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  float infoShowDuration = 4;
  float itemAnimDelay = 0.5f;
  float itemAnimDuration = 2;
  std::vector<engine::Ref<engine::Image>> icons;
  engine::Ref<UiAnimation> uiAnimation;
  std::string hideItemTweenName = "Congratulation";
  // The reward fly animations (components answering "PlayAnim").
  std::vector<engine::Ref<engine::Component>> anims;
  std::vector<engine::Ref<engine::GameObject>> particl;

  // Opens the tip (the panel below stays visible, without input) with one icon; `callback` runs once, when this
  // showing hides. The tip, or null when it cannot be made.
  static ItemsTipW* ShowItemsTipW(const std::shared_ptr<engine::UITexture>& iconSprite, std::function<void()> callback);

  // Sprite i into slot i; sprites beyond the slots are left out with an error.
  void SetIcons(const std::vector<std::shared_ptr<engine::UITexture>>& targetIcons);
  void Init() override;
  void PlayAnim();
  virtual void PlayItemAnim();
  virtual void PlayItemAnimFinish() { CloseTip(); }
  // Takes this tip off the stack, also when another panel was pushed over it meanwhile.
  void CloseTip();

 protected:
  void OnCreate() override {}

 private:
  void After(float seconds, void (ItemsTipW::*step)());
};
