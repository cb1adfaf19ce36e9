#pragma once
// A panel button with several looks: look 0 normal, 1 selected, further looks by number.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class TwoStateButton : public engine::Behaviour {
  ENGINE_TYPE(TwoStateButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<std::shared_ptr<engine::UITexture>> icons;
  bool changeSprite = true;  // false: the selected look is `choosedImage` switched on
  engine::Ref<engine::Image> choosedImage;
  engine::Ref<engine::Button> button;  // the plain button on this object, whose click the panels bind

  void Awake() override;
  void ChangeToNormal();
  void ChangeToSelect();
  void ChangeTo(int id);
  void ChangeToDisable(bool disable);
  // The look shown last (-1 before any).
  int look = -1;

 private:
  void ShowIcon(int id, bool nativeSize);
};
