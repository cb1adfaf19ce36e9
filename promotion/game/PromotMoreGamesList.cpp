/*
 * Runs the start-up more-games window from request to outcome. ShowAndCheck stores a success and a
 * fail callback, Update waits for readiness or the time-out and then displays or closes the
 * window, and CloseGameList reports the outcome and hides it. `waitForOtherAction` parks Update
 * between requests. The instance, the initial wait and the cached readiness are static, so they
 * outlast a single window and need ResetStatics.
 */
#include "promotion/game/PromotMoreGamesList.h"

#include <algorithm>
#include <exception>

#include "engine/device/Device.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "promotion/library/PromotCanvasOrientation.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/ServerConnector.h"
#include "promotion/library/VorbelManagers.h"

using Vorbel::PromotDebug;
using Vorbel::PromotDetailFillItem;
using Vorbel::VorbelManagers;

void PromotMoreGamesList::ResourceReadyConfig::Reflect(engine::TypeInfo& t) {
  t.Field("gameCount", &ResourceReadyConfig::gameCount);
  t.Field<ResourceReadyConfig, std::vector<Vorbel::PromotResourceType>>("resourceTypes", &ResourceReadyConfig::resourceTypes);
}

void PromotMoreGamesList::Reflect(engine::TypeInfo& t) {
  t.Field("gameTitles", &PromotMoreGamesList::gameTitles);
  t.Field("destroyToClose", &PromotMoreGamesList::destroyToClose);
  t.Field("timeFreezer", &PromotMoreGamesList::timeFreezer);
  t.Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay);
  t.Field("rootItem", &PromotMoreGamesList::rootItem);
  t.Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout);
  t.Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady);
  t.Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig);
  t.Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig);
  t.Method("CloseGameList", &PromotMoreGamesList::CloseGameList);
  t.Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList);
}

void PromotMoreGamesList::ResetStatics() {
  instance = {};
  cachePreReadyToShow = false;
  minWaitForInit = 2.0f;
  reportedMissingTemplate = false;
}

// Builds the window on first use. Once the window is destroyed the reference tests false, so the
// next call builds a new one.
PromotMoreGamesList* PromotMoreGamesList::Instance() {
  if (instance) return instance.Get();
  auto original = engine::Resources::Load<engine::Template>(GetTargetName(), true);
  engine::GameObject* object = original ? engine::Instantiate(original) : nullptr;
  PromotMoreGamesList* list = object ? object->GetComponent<PromotMoreGamesList>() : nullptr;
  if (!list) {
    // Asked every frame by the buttons' looks: one line is enough to say the window cannot be built.
    if (!reportedMissingTemplate)
      PromotDebug::LogError("PromotMoreGamesList: no template \"" + GetTargetName() + "\" with its component");
    reportedMissingTemplate = true;
    if (object) engine::Destroy(object);
    return nullptr;
  }
  engine::KeepAcrossLoads(object);
  instance = engine::Ref<PromotMoreGamesList>(list);
  RenameInstance();
  return list;
}

void PromotMoreGamesList::RenameInstance() {
  if (instance) instance->gameObject()->SetName(GetTargetName());
}

bool PromotMoreGamesList::readyToShow() {
  // Asking has an effect: while the initial wait lasts, CheckWaitTime also takes the frame's time
  // off it.
  if (!readyToShow_ && !CheckWaitTime()) CheckGameListReadyToShow();
  return readyToShow_;
}

void PromotMoreGamesList::readyToShow(bool value) {
  readyToShow_ = value;
  // The cache is static, so a window built later can be ready without checking its resources
  // again.
  if (value) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::CheckWaitTime() {
  if (minWaitForInit < 0) return false;
  // The call that crosses zero still reports waiting. From 2.0 with steps of 0.5, five calls
  // return true and the sixth returns false.
  minWaitForInit -= engine::Time::unscaledDeltaTime();
  return true;
}

float PromotMoreGamesList::TimeValue() { return engine::Time::realtimeSinceStartup(); }

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
  return gameObject()->activeInHierarchy() && rootItem && rootItem->activeInHierarchy();
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
  bool ready = false;
  // Without a loaded game list the cached readiness is dropped too, so resources are checked
  // afresh once a list arrives.
  if (!VorbelManagers::hasLoadPromotGameList()) cachePreReadyToShow = false;
  else ready = cachePreReadyToShow || CheckGameResouceReadyCondition();
  readyToShow(ready);
  return ready;
}

// Every usable entry for the current orientation must be satisfied; an empty configuration counts
// as ready.
bool PromotMoreGamesList::CheckGameResouceReadyCondition() {
  if (!requireResourceReady) return true;
  VorbelManagers* manager = VorbelManagers::UnSafeInstance();
  if (!manager) return false;
  const int listed = manager->promotGamesCount();
  const bool landscape =
      Vorbel::PromotCanvasOrientation::screenOrientation() == engine::ScreenOrientation::LandscapeLeft;
  for (const ResourceReadyConfig& config : landscape ? landscapeResourceReadyConfig : portraitResourceReadyConfig) {
    if (config.gameCount < 1 || config.resourceTypes.empty()) continue;
    // The demand is capped by what is listed: an entry asking for 6 games with 4 listed checks 4.
    if (!manager->IsPromotResourceReady(std::min(config.gameCount, listed), config.resourceTypes)) return false;
  }
  return true;
}

void PromotMoreGamesList::Start() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  if (!runtime) return;
  for (auto& title : gameTitles)
    if (engine::Text* text = title.Get()) text->text = runtime->GetDevice().ProductName();
}

void PromotMoreGamesList::Update() {
  CheckWaitTime();
  if (!readyToShow_) CheckGameListReadyToShow();
  if (inCheckShowTimeoutCondition) {
    currentCheckTime = engine::Time::realtimeSinceStartup();
    // A wait begun at 10 s with a time-out of 5 ends after 15 s, or sooner when the list is ready.
    // Control then falls through to the close or display below.
    if (readyToShow_ || currentCheckTime > startCheckTime + currentMaxTimeout) inCheckShowTimeoutCondition = false;
    else return;
  }
  if (waitForOtherAction) return;
  if (!readyToShow_) CloseGameList();
  else if (!rootItem || !rootItem->activeSelf()) DisplayGameList();
}

// Prepares the window without showing its content. The object stays active just for a positive
// time-out, and Update goes idle once that wait ends, until ShowAndCheck clears
// `waitForOtherAction`.
void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
  inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
  currentMaxTimeout = maxTimeoutDuratio;
  startCheckTime = engine::Time::realtimeSinceStartup();
  CheckGameListReadyToShow();
  waitForOtherAction = true;
  PromotDetailFillItem::SetActive(rootItem.Get(), false);
  PromotDetailFillItem::SetActive(gameObject(), inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> showSuccessCallback,
                                       std::function<void()> showFailCallback, bool forceTimeOut) {
  // An earlier request that has not had its outcome yet fails now, so its caller never waits for ever.
  if (showSuccessCallback_ || showFailCallback_) {
    // Moved out and cleared before it runs, so a callback that makes a request of its own does not
    // meet the old pair.
    std::function<void()> earlier = std::move(showFailCallback_);
    showSuccessCallback_ = nullptr;
    showFailCallback_ = nullptr;
    RunCallback(earlier, false);
  }
  showSuccessCallback_ = std::move(showSuccessCallback);
  showFailCallback_ = std::move(showFailCallback);
  // A request made while an earlier close waits to hide the window keeps it: destroyed, it would never answer.
  ++hideTicket_;
  const bool ready = readyToShow();
  waitForOtherAction = false;
  // Without a server to ask (as shipped) nothing can become ready: waiting out the time-out would only hold the
  // caller, so the request fails at once.
  const bool neverReady = !VorbelManagers::enablePromot() && !Vorbel::ServerConnector::HasServer();
  if (ready || forceTimeOut || neverReady) inCheckShowTimeoutCondition = false;
  if (ready) {
    // Activating the object is enough here: Update sees the ready flag and calls DisplayGameList
    // if the content is still hidden.
    PromotDetailFillItem::SetActive(gameObject(), true);
    return;
  }
  PromotDetailFillItem::SetActive(rootItem.Get(), false);
  PromotDetailFillItem::SetActive(gameObject(), inCheckShowTimeoutCondition);
  // With no wait left the fail callback runs inside this call, before ShowAndCheck returns.
  if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
  // Writes the field directly, so showing the window by hand does not mark the static cache as
  // ready.
  readyToShow_ = true;
  PromotDetailFillItem::SetActive(rootItem.Get(), true);
  PromotDetailFillItem::SetActive(gameObject(), true);
  PromotDebug::PrintMessage("Promot list: shown", gameObject());
}

void PromotMoreGamesList::RunCallback(const std::function<void()>& callback, bool ready) {
  if (!callback) return;
  // A standard exception from the caller's code is logged here, so that the rest of CloseGameList
  // still runs.
  try {
    callback();
  } catch (const std::exception& e) {
    PromotDebug::LogError(std::string(" Close Game List") + (ready ? " Success" : " Fail ") +
                          " Callback Exception : " + e.what());
  }
}

// The success callback runs when a ready window closes, not when it appears; closing an unready
// one reports failure.
void PromotMoreGamesList::CloseGameList() {
  inCheckShowTimeoutCondition = false;
  // Taken before the callback, which could change the field, so the message and the hide delay
  // follow the same outcome.
  const bool ready = readyToShow_;
  std::function<void()> callback = ready ? std::move(showSuccessCallback_) : std::move(showFailCallback_);
  showSuccessCallback_ = nullptr;
  showFailCallback_ = nullptr;
  PromotDebug::PrintMessage(ready ? "Promot list: closed Success" : "Promot list: closed Fail", gameObject());
  engine::Ref<PromotMoreGamesList> self(this);
  RunCallback(callback, ready);
  if (!self) return;  // the callback took the window away
  waitForOtherAction = true;
  if (timeFreezer) timeFreezer->UnFreezeTime();
  if (ready && hideItemDelay > 0) {
    // If this close takes ticket 1 and a new request raises the counter to 2, the delayed call
    // finds a mismatch and leaves the window alone.
    const int ticket = ++hideTicket_;
    engine::Tween::DelayedCall(hideItemDelay, [self, ticket] {
      if (self && self->hideTicket_ == ticket) self->HideItems();
    }, true);
  } else {
    HideItems();
  }
}

void PromotMoreGamesList::HideItems() {
  const bool ready = readyToShow_;
  // The delay applies to the first ready close; later closes of this window hide it at once.
  if (ready) hideItemDelay = 0;
  PromotDetailFillItem::SetActive(rootItem.Get(), false);
  // A window that was not ready is deactivated rather than destroyed, so a later request can use
  // it again.
  if (destroyToClose && ready) engine::Destroy(gameObject());
  else PromotDetailFillItem::SetActive(gameObject(), false);
}
