#pragma once
// A button with a normal look (icon 0), a selected look (icon 1, or an overlay image switched on) and further
// numbered looks, and a switch for whether it takes presses.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class TwoStateButton : public engine::Behaviour {
  ENGINE_TYPE(TwoStateButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string buttonName;
  std::vector<std::shared_ptr<engine::UITexture>> icons;
  bool changeSprite = true;  // false: the selected look is `choosedImage` switched on
  engine::Ref<engine::Image> choosedImage;
  engine::Ref<engine::Image> notChoosedImage;
  engine::Ref<engine::Button> button;

  // Icon 0; the image keeps its size.
  void ChangeToNormal();
  // Icon 1 at its native size.
  void ChangeToSelect();
  // Icon `id` at its native size, whatever `changeSprite` says; an id without an icon changes nothing.
  void ChangeTo(int id);
  // The enabled flag of the button on this object: true lets presses through.
  void ChangeToDisable(bool disable);
};
