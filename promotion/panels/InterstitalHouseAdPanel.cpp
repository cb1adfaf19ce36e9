/*
 * Decides at each request whether the panel itself or the more-games dialogue appears. The static
 * Show finds the scene's panel through instance, which Awake sets, and ShowNewGamesPanel then asks
 * SDKManager for a link, switches the two item lists and activates itemRoot. OnClickNewGame later
 * opens the link stored on that path. Opening, toggling and closing the panel clear initHide_, so
 * a Start that runs afterwards leaves the chosen visibility alone.
 */
#include "promotion/panels/InterstitalHouseAdPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "promotion/game/MoreGameButton.h"
#include "promotion/panels/InterstitalHouseAdPanelButton.h"
#include "services/ads/SDKManager.h"

void InterstitalHouseAdPanel::Reflect(engine::TypeInfo& t) {
  t.Field("itemRoot", &InterstitalHouseAdPanel::itemRoot);
  t.Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage);
  t.Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize);
  t.Field("newGamePanelImageSprite", &InterstitalHouseAdPanel::newGamePanelImageSprite);
  t.Field("newGamePanelGameLink", &InterstitalHouseAdPanel::newGamePanelGameLink);
  t.Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems);
  t.Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems);
  t.Method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame);
  t.Method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel);
  t.Method("TogglePanel", &InterstitalHouseAdPanel::TogglePanel);
}

// Hides the root only while nothing else has settled its visibility: if the panel is opened
// between Awake and Start, initHide_ is already false and it stays open.
void InterstitalHouseAdPanel::Start() {
  if (!initHide_) return;
  initHide_ = false;
  ToggleOjectActive(itemRoot.Get(), false);
}

// Needs a panel whose Awake has run; without one it logs an error and opens nothing. An empty
// keyword keeps the one the panel already holds for its reports.
void InterstitalHouseAdPanel::Show(const std::string& analyticsKeyWord, std::function<void()> actionAfterClose,
                                   bool showMoreGamesWhileNoReady, bool showPublisherPage) {
  InterstitalHouseAdPanel* panel = instance.Get();
  if (!panel) {
    engine::Log::Error("Null InterstitalHouseAdPanel" + engine::Strings::ToString(engine::Time::time()));
    return;
  }
  if (!analyticsKeyWord.empty()) panel->analyticsKeyWord = analyticsKeyWord;
  panel->ShowNewGamesPanel(std::move(actionAfterClose), showMoreGamesWhileNoReady, showPublisherPage);
}

void InterstitalHouseAdPanel::ShowNewGamesPanel(std::function<void()> actionAfterClose, bool showMoreGamesWhileNoReady,
                                                bool showPublisherPage) {
  onCloseCallback = std::move(actionAfterClose);
  std::string picture;
  // The link goes straight into the field, so the report below and a later tap share it.
  const bool ready = SDKManager::GetPreLoadInterstitialAdsInfo(picture, newGamePanelGameLink);
  if (ready && newGamePanelImage) {
    newGamePanelImage->sprite = newGamePanelImageSprite;
    if (setNativeSize) newGamePanelImage->SetNativeSize();
  }
  if (!ready && showMoreGamesWhileNoReady) {
    MoreGameButton::OpenMoreGames(showPublisherPage, MoreGameDialogType::SplashMoreGameList, analyticsKeyWord);
    return;
  }
  // The two lists are opposites. The not-ready list appears only when the caller declined the
  // more-games hand-over above.
  ToggleOjectActive(newGameReadyItems, ready);
  ToggleOjectActive(newGameNoReadyItems, !ready);
  initHide_ = false;
  ToggleOjectActive(itemRoot.Get(), true);
  // With keyword "Menu" and nothing ready, the label begins "Menuready:FalseGameLink:"; the parts
  // are joined without separators.
  if (sendAnalyticsEvnet)
    LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "ready:" + (ready ? "True" : "False") + "GameLink:" +
                                             newGamePanelGameLink);
}

void InterstitalHouseAdPanel::TogglePanel(bool flag) {
  initHide_ = false;
  ToggleOjectActive(itemRoot.Get(), flag);
}

// The tap is reported before the link is checked, so a tap with an empty link is counted too.
void InterstitalHouseAdPanel::OnClickNewGame() {
  if (sendAnalyticsEvnet)
    LogItemClickEvent(_houseAdNewsPanel, analyticsKeyWord + "_OnClickNewGame:" + newGamePanelGameLink);
  const std::string now = engine::Strings::ToString(engine::Time::time());
  if (newGamePanelGameLink.empty()) {
    engine::Log::Info("New Game Panel Game Link : is empty . Should not have this event --> Time " + now);
    return;
  }
  engine::Log::Info("New Game Panel Game Link :(" + newGamePanelGameLink + ") --> Time " + now);
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->GetDevice().OpenURL(newGamePanelGameLink);
}

// The root is hidden before the callback runs, so the callback finds the panel closed and may open
// something else. An empty callback is skipped.
void InterstitalHouseAdPanel::CloseNewGamesPanel() {
  initHide_ = false;
  ToggleOjectActive(itemRoot.Get(), false);
  if (onCloseCallback) onCloseCallback();
}

// Calls SetActive only when the object's own flag really changes. Null items are skipped, so the
// lists may have gaps.
void InterstitalHouseAdPanel::ToggleOjectActive(engine::GameObject* item, bool flag) {
  if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void InterstitalHouseAdPanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
  for (const auto& item : items) ToggleOjectActive(item.Get(), flag);
}

void InterstitalHouseAdPanelButton::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord);
  t.Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady);
  t.Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);
  t.Method("HandleRelease", &InterstitalHouseAdPanelButton::HandleRelease);
}

void InterstitalHouseAdPanelButton::HandleRelease() {
  InterstitalHouseAdPanel::Show(analyticsKeyWord, nullptr, showMoreGamesWhileNoReady, showPublisherPage);
}
