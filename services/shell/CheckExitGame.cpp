/*
 * Polls the back key each frame and lets a press through a row of early returns before it opens
 * the dialog. The reference to the opened dialog is what holds back a second one.
 */
#include "services/shell/CheckExitGame.h"

#include "core/scenes/SceneLoading.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/VorbelManagers.h"
#include "services/ads/SDKManager.h"

void CheckExitGame::Reflect(engine::TypeInfo& t) {
  t.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog);
  t.Field("exitGamePrefab", &CheckExitGame::exitGamePrefab);
}

void CheckExitGame::Update() {
  if (!exitGamePrefab) engine::Log::Error(gameObject()->name() + " --> Null ExitGame Prefab", gameObject()->name());
  if (!engine::Input::backKeyDown()) return;
  // Matches anywhere in the name and minds case, so "LoadingMap" also counts.
  if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
  if (exitGameInstance) return;
  if (VorbelManagers::InShowingPromotMoregames()) return;
  // The list may not exist, so the pointer is tested before it is asked.
  if (PromotMoreGamesList* list = PromotMoreGamesList::UnSafeInstance(); list && list->InShowingPromotMoregameList())
    return;
  if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
  if (!exitGamePrefab) return;
  engine::GameObject* dialog = engine::Instantiate(exitGamePrefab);
  dialog->SetName("ExitGame");
  exitGameInstance = engine::Ref<engine::GameObject>(dialog);
}
