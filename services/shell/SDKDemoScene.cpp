/*
 * Passes the buttons of a test scene on to the scene loader, adverts, rating handler, time scale
 * and analytics, and moves a marker towards the last clicked point. The static count links several
 * of these: it goes out with analytics events, is shown in and edited through the index field, and
 * selects the kind of interstitial. Awake may ask for an advert before Start has run, so it works
 * with the count left by earlier scenes.
 */
#include "services/shell/SDKDemoScene.h"

#include <charconv>

#include "core/hub/TimeManager.h"
#include "core/scenes/SceneLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "services/RatemeLevelHandler.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/shell/ExitGame.h"

void SDKDemoScene::Reflect(engine::TypeInfo& t) {
  t.Field("dot", &SDKDemoScene::dot);
  t.Field("speed", &SDKDemoScene::speed);
  t.Field("coverSceneName", &SDKDemoScene::coverSceneName);
  t.Field("gameScenName", &SDKDemoScene::gameScenName);
  t.Field("targetPosition", &SDKDemoScene::targetPosition);
  t.Field("levelInputField", &SDKDemoScene::levelInputField);
  t.Field("timeScaleText", &SDKDemoScene::timeScaleText);
  t.Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField);
  t.Method("ShowAd", &SDKDemoScene::ShowAd);
  t.Method("LevelIndexChange", &SDKDemoScene::LevelIndexChange);
  t.Method("LoadCoverScene", &SDKDemoScene::LoadCoverScene);
  t.Method("LoadGameScene", &SDKDemoScene::LoadGameScene);
  t.Method("LoadLevel", &SDKDemoScene::LoadLevel);
  t.Method("Reload", &SDKDemoScene::Reload);
  t.Method("TriggerComplete", &SDKDemoScene::TriggerComplete);
  t.Method("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton);
  t.Method("ShowRateme", &SDKDemoScene::ShowRateme);
  t.Method("ResetShowRateme", &SDKDemoScene::ResetShowRateme);
  t.Method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze);
  t.Method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal);
  t.Method("QuitGame", &SDKDemoScene::QuitGame);
  // TestAnalytics is overloaded, so the cast selects the version without arguments, which a button
  // can call.
  t.Method("TestAnalytics", static_cast<void (SDKDemoScene::*)()>(&SDKDemoScene::TestAnalytics));
  t.Method("DeleteAllStoredKeys", &SDKDemoScene::DeleteAllStoredKeys);
}

void SDKDemoScene::Awake() {
  // This is a substring test: "Level" also matches a scene called "Level2", and an empty
  // gameScenName matches every scene.
  if (enabled() && SceneLoading::GetCurrentSceneName().find(gameScenName) != std::string::npos) ShowAd();
}

void SDKDemoScene::ShowAd() {
  SDKManager* facade = SDKManager::Instance();
  // A count of exactly 1 asks for the house advert; 0, 2 and other values ask for the ordinary
  // one. Without a manager instance the second argument is false.
  SDKManager::ShowInterstitialAds(count == 1 ? SDKManager::InterstitialAdsType::InterstitialHouseAd
                                             : SDKManager::InterstitialAdsType::InterstitialAd,
                                  facade && facade->showHouseAdWhileNoInterstitialAds);
}

void SDKDemoScene::Start() {
  engine::Log::Info("SDKDemoScene -> Start ");
  // The marker starts on its target, so it stands still until the first click.
  if (dot) dot->SetPosition(targetPosition);
  AnalyticsEvent::LogEventHit("Change Scene", "Count:", count);
  if (levelIndexInputField) levelIndexInputField->SetText(std::to_string(count));
}

void SDKDemoScene::Update() {
  if (dot) {
    if (engine::Input::GetMouseButtonDown(0)) targetPosition = engine::Input::mousePosition();
    const engine::Vector3 at = dot->position();
    const engine::Vector3 to = targetPosition - at;
    const float step = speed * engine::Time::deltaTime();
    // The last step is cut short so the marker cannot overshoot. At speed 30 and a frame of 0.02
    // seconds the step is 0.6: a distance of 3 moves it by 0.6, a distance of 0.4 puts it on the
    // target. A distance of zero also takes the first branch, so a zero vector is not normalized.
    dot->SetPosition(to.Magnitude() <= step ? targetPosition : at + to.Normalized() * step);
  }
  if (timeScaleText) timeScaleText->text = engine::Strings::ToString(TimeManager::scale());
}

void SDKDemoScene::LevelIndexChange() {
  if (!levelIndexInputField) return;
  const std::string& text = levelIndexInputField->text();
  int value = 0;
  // The whole text has to be a number: "12" sets the count to 12, while an empty field, "12a" or a
  // value too large for int leaves it as it was.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) count = value;
}

void SDKDemoScene::LoadCoverScene() { SceneLoading::LoadLevel(coverSceneName); }
void SDKDemoScene::LoadGameScene() { SceneLoading::LoadLevel(gameScenName); }
void SDKDemoScene::LoadLevel(const std::string& name) { SceneLoading::LoadLevel(name); }
void SDKDemoScene::Reload() { SceneLoading::LoadLevel(SceneLoading::GetCurrentSceneName()); }

void SDKDemoScene::TriggerComplete() {
  // The completion callback may run after this scene is gone, so it holds a checked reference
  // instead of the bare pointer.
  engine::Ref<SDKDemoScene> self(this);
  RatemeLevelHandler::GetInstance()->CompleteLevel(levelInputField ? levelInputField->text() : "", [self] {
    if (self) self->ShowWinmenuButton();
  });
}

void SDKDemoScene::ShowWinmenuButton() {
  engine::Log::Info("Show Winmenu Buttons");
  ShowRateme();
}

void SDKDemoScene::ShowRateme() { RatemeLevelHandler::GetInstance()->ShowRatemeDialog(); }
void SDKDemoScene::ResetShowRateme() { SDKManager::ResetRateme(); }
void SDKDemoScene::SetTimeScaleFreeze() { TimeManager::scale(0.0f); }
void SDKDemoScene::SetTimeScaleNormal() { TimeManager::scale(1.0f); }
void SDKDemoScene::QuitGame() { ExitGame::QuitGame(); }
void SDKDemoScene::TestAnalytics() { TestAnalytics(levelInputField ? levelInputField->text() : ""); }

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
  // The count rises before it is sent, so the first event after a reset carries 1. The index field
  // keeps its old text until Start writes it again.
  ++count;
  AnalyticsEvent::LogEventHit(eventString, "Count:", count);
}

// This clears every stored preference, not just those of the test scene; the splash screen's
// first-run flag goes too, so the next start counts as a first run.
void SDKDemoScene::DeleteAllStoredKeys() { engine::Preferences::DeleteAll(); }
