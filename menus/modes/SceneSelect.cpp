/*
 * Builds one button per map record and follows the choice through notifications. The buttons
 * decide for themselves which of them is chosen; that one posts "FreashInfo", and this class keeps
 * it as nowButton and shows its description.
 */
#include "menus/modes/SceneSelect.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/SceneDataData.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/Loading.h"
#include "engine/object/GameObject.h"
#include "menus/garage/UnlockAnimate.h"

void SceneSelect::Reflect(engine::TypeInfo& t) {
  t.Field("sceneCreator", &SceneSelect::sceneCreator).Field("nowButton", &SceneSelect::nowButton).Field("info", &SceneSelect::info);
  t.Method("FreashInfo", &SceneSelect::FreashInfo)
      .Method("Sake", &SceneSelect::Sake)
      .Method("OnBack", &SceneSelect::OnBack)
      .Method("OnNext", &SceneSelect::OnNext);
}

void SceneSelect::Start() {
  const auto keys = DataStoreExtensions::GetKeysList<SceneDataData>();
  if (sceneCreator) {
    const auto buttons = sceneCreator->MakeList<SceneButton>(static_cast<int>(keys.size()));
    // Bounded by both lists, so a maker that returns fewer buttons than there are keys does no
    // harm.
    for (size_t n = 0; n < buttons.size() && n < keys.size(); ++n)
      if (buttons[n]) buttons[n]->LoadData(keys[n]);
  }
  // The order counts: buttons need their records before the first post, and this observer must be
  // in place before the chosen button answers it.
  auto* bus = NotificationCenter::DefaultCenter();
  bus->AddObserver(this, "FreashInfo");
  bus->PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::FreashInfo(const NotificationCenter::Notification& note) {
  // The button comes from the sender, so a post from an object without a SceneButton is ignored.
  auto* button = note.sender ? note.sender->GetComponent<SceneButton>() : nullptr;
  if (!button) return;
  nowButton = button;
  if (info && button->data) info->text = button->data->info();
}

void SceneSelect::Sake() {
  if (SceneButton* button = nowButton.Get())
    if (auto* shake = button->GetComponent<UnlockAnimate>()) shake->shake();
}

void SceneSelect::OnBack() { ChangeScene::StartChange("Cover", 2.0f); }
void SceneSelect::OnNext() { Loading::LoadScene("Garage", "Loading"); }
