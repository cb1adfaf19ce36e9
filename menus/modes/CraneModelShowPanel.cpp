/*
 * Builds the cargo models and shows one of them at a time, or just the current level's model when
 * inGame is set. Start creates the collection in key order and blackens the cargo of unfinished
 * levels; OnLeft and OnRight then move nowModel and call FreshPage to switch the models. OnShow
 * slides the whole panel in and out and doesn't touch the choice of model.
 */
#include "menus/modes/CraneModelShowPanel.h"

#include "core/hub/Main.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "menus/modes/ModePanelBase.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void CraneModelShowPanel::Reflect(engine::TypeInfo& t) {
  t.Field("nowModel", &CraneModelShowPanel::nowModel)
      .Field("modelSpace", &CraneModelShowPanel::modelSpace)
      .Field("inGame", &CraneModelShowPanel::inGame)
      .Field("rightButton", &CraneModelShowPanel::rightButton)
      .Field("leftButton", &CraneModelShowPanel::leftButton)
      .Field("isShow", &CraneModelShowPanel::isShow);
  t.Method("OnLeft", &CraneModelShowPanel::OnLeft)
      .Method("OnRight", &CraneModelShowPanel::OnRight)
      .Method("OnShow", &CraneModelShowPanel::OnShow)
      .Method("FreshPage", &CraneModelShowPanel::FreshPage);
}

namespace {
// Returns null when there is no level, no template for its viewPath or no instance, and callers
// skip that cargo. A null space leaves the model without a parent.
engine::GameObject* MakeModel(const std::shared_ptr<LevelDataData>& level, engine::Transform* space) {
  if (!level) return nullptr;
  auto model = engine::Resources::Load<engine::Template>("CraneBoxPrefab/" + level->viewPath());
  if (!model) return nullptr;
  engine::GameObject* made = engine::Instantiate(model);
  if (made && space) made->transform()->SetParent(space, false);
  return made;
}
}  // namespace

void CraneModelShowPanel::Start() {
  Main* main = Main::Sington();
  if (inGame) {
    auto mode = main->GetNowModeData();
    MakeModel(mode ? mode->nowLevelData() : nullptr, modelSpace.Get());
    // Ends here in a level, so modelShows and allModel stay empty and zero.
    return;
  }
  const auto keys = ModePanelBase::LevelKeysWith("ConstructionCrane");
  allModel = static_cast<int>(keys.size());
  for (const auto& key : keys) {
    auto level = main->GetNowModeLevelData(key);
    engine::GameObject* model = MakeModel(level, modelSpace.Get());
    if (!model) continue;
    modelShows.emplace_back(model);
    // The record can be read without a check, because MakeModel returns null for a null level and
    // the loop has then moved on.
    if (level->isCompleted()) continue;
    // Each renderer gets a material of its own: the shared template material keeps its colour.
    for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
      for (auto& material : renderer->materials())
        if (material) material->SetColor("_Color", engine::Color::Black());
  }
  FreshPage();
}

void CraneModelShowPanel::FreshPage() {
  // Hides them all before showing one, so it needs no memory of the previous model; an index
  // outside the list leaves every model hidden.
  for (const auto& model : modelShows) ToggleOjectActive(model.Get(), false);
  if (nowModel >= 0 && nowModel < static_cast<int>(modelShows.size()))
    ToggleOjectActive(modelShows[static_cast<size_t>(nowModel)].Get(), true);
}

void CraneModelShowPanel::OnLeft() {
  ToggleOjectActive(rightButton.Get(), true);
  --nowModel;
  // From model 0 the step gives -1, which is put back to 0 and hides the left button; from model 2
  // it simply shows model 1.
  if (nowModel < 0) {
    nowModel = 0;
    ToggleOjectActive(leftButton.Get(), false);
  }
  FreshPage();
}

// The press that tries to go past the end hides the button, not the one that reaches it.
void CraneModelShowPanel::OnRight() {
  ToggleOjectActive(leftButton.Get(), true);
  ++nowModel;
  // With allModel 3, a press on model 2 reaches 3, steps back to 2 and hides the right button.
  if (nowModel == allModel) {
    --nowModel;
    ToggleOjectActive(rightButton.Get(), false);
  }
  FreshPage();
}

void CraneModelShowPanel::OnShow() {
  // The flag tells what the next press does, not what is on screen: true slides the panel in,
  // false slides it out.
  if (isShow) {
    UITween::ShowTween("CraneModelPanel", false);
    isShow = false;
  } else {
    UITween::HideTween("CraneModelPanel", false);
    isShow = true;
  }
}
