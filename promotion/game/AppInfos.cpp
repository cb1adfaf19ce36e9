/*
 * Stores the rating prompt's off switch in the preferences and works out which store page to open.
 * ShowGameRatePage joins the two: it sets the switch, then opens the address from
 * GetGameMarketUrl.
 */
#include "promotion/game/AppInfos.h"

#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "promotion/library/PromotPlatForm.h"

void AppInfos::Reflect(engine::TypeInfo& t) {
  t.Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl);
  t.Field("AndroidBundleID", &AppInfos::AndroidBundleID);
  t.Field("iOSAppID", &AppInfos::iOSAppID);
  t.Field("ratemePrefsKey", &AppInfos::ratemePrefsKey);
}

// A key that was never saved reads as 0, so the prompt starts out enabled. Renaming
// `ratemePrefsKey` therefore loses the player's earlier choice.
bool AppInfos::IsRatemeDisabled() const { return engine::Preferences::GetInt(ratemePrefsKey, 0) == 1; }
void AppInfos::IsRatemeDisabled(bool value) { engine::Preferences::SetInt(ratemePrefsKey, value ? 1 : 0); }
void AppInfos::ResetRateme() { engine::Preferences::SetInt(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
  // The flag first: the prompt stays off even when no page can open.
  engine::Preferences::SetInt(ratemePrefsKey, 1);
  PromotPlatForm::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
  std::string url = appMarkDetailUrl;
  if (url.empty()) {
    AndroidBundleID = GetBundleIdentifier();
    url = "market://details?id=" + AndroidBundleID;
  }
  engine::Log::Info("app Page:" + url);
  return url;
}

std::string AppInfos::GetBundleIdentifier() {
  // Without a current runtime the identifier is empty.
  engine::Runtime* r = engine::Runtime::TryCurrent();
  return r ? r->GetDevice().Identifier() : std::string();
}

std::string AppInfos::GetCurrentSceneName() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}
