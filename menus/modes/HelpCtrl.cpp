/*
 * Enabling the object plays the show tween, and the two handlers, registered by name in Reflect,
 * leave for another scene through ChangeScene.
 */
#include "menus/modes/HelpCtrl.h"

#include "core/scenes/ChangeScene.h"
#include "ui/widget/UITween.h"

void HelpCtrl::Reflect(engine::TypeInfo& t) {
  t.Method("OnBack", &HelpCtrl::OnBack).Method("OnPlay", &HelpCtrl::OnPlay);
}

void HelpCtrl::OnEnable() { UITween::ShowTween("Help", false); }
void HelpCtrl::OnBack() { ChangeScene::StartChange("Cover", 2.0f); }
void HelpCtrl::OnPlay() { ChangeScene::StartChange("LevelSelect", 2.0f); }
