/*
 * Plays the show or the hide of each listed tween name, passing true so that tweens already in
 * that state restart as well.
 */
#include "ui/widget/UITBtnTrigger.h"

#include "engine/object/GameObject.h"
#include "ui/widget/UITween.h"

void UITBtnTrigger::Reflect(engine::TypeInfo& t) {
  t.Field("type", &UITBtnTrigger::type).Field("useShow", &UITBtnTrigger::useShow).Field("ids", &UITBtnTrigger::ids);
  t.Method("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::Trigger() {
  for (const std::string& name : ids) {
    if (useShow)
      UITween::ShowTween(name, true);
    else
      UITween::HideTween(name, true);
  }
}
