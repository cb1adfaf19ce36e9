/*
 * Show and Hide write isShow before they start the tween, so the flag tells the state asked for,
 * while SetHide clears the flag and starts no tween.
 */
#include "menus/modes/LevelAndScenePanelControl.h"

#include "ui/widget/UITween.h"

void LevelAndScenePanelControl::Reflect(engine::TypeInfo& t) {
  t.Field("isShow", &LevelAndScenePanelControl::isShow);
  t.Method("Show", &LevelAndScenePanelControl::Show)
      .Method("Hide", &LevelAndScenePanelControl::Hide)
      .Method("SetHide", &LevelAndScenePanelControl::SetHide);
}

void LevelAndScenePanelControl::Show() {
  isShow = true;
  UITween::ShowTween("levelsesee", false);
}

void LevelAndScenePanelControl::Hide() {
  isShow = false;
  UITween::HideTween("levelsesee", false);
}
