/*
 * Responds to the back button by starting the change to the garage scene.
 */
#include "menus/modes/ModeSelectCanvas.h"

#include "core/scenes/ChangeScene.h"

void ModeSelectCanvas::Reflect(engine::TypeInfo& t) { t.Method("OnBack", &ModeSelectCanvas::OnBack); }

void ModeSelectCanvas::OnBack() { ChangeScene::StartChange("Garage", 2.0f); }
