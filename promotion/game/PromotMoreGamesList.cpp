#include "promotion/game/PromotMoreGamesList.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "promotion/library/VorbelManagers.h"

namespace {
void SetActive(engine::GameObject* object, bool flag) {
  if (object && object->activeSelf() != flag) object->SetActive(flag);
}
}  // namespace

void PromotMoreGamesList::Reflect(engine::TypeInfo& t) {
  t.Field("destroyToClose", &PromotMoreGamesList::destroyToClose);
  t.Field("timeFreezer", &PromotMoreGamesList::timeFreezer);
  t.Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay);
  t.Field("rootItem", &PromotMoreGamesList::rootItem);
  t.Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout);
  t.Method("CloseGameList", &PromotMoreGamesList::CloseGameList);
}

void PromotMoreGamesList::ResetStatics() {
  instance = {};
  cachePreReadyToShow = false;
  minWaitForInit = 2.0f;
}

PromotMoreGamesList* PromotMoreGamesList::Instance() {
  if (!instance) {
    engine::GameObject* object = nullptr;
    if (auto original = engine::Resources::Load<engine::Template>(GetTargetName(), true))
      object = engine::Instantiate(original);
    if (!object) object = engine::GameObject::Create(GetTargetName());
    engine::KeepAcrossLoads(object);
    PromotMoreGamesList* list = object->GetComponent<PromotMoreGamesList>();
    if (!list) list = object->AddComponent<PromotMoreGamesList>();
    instance = engine::Ref<PromotMoreGamesList>(list);
    RenameInstance();
  }
  return instance.Get();
}

void PromotMoreGamesList::RenameInstance() {
  if (instance) instance->gameObject()->SetName(GetTargetName());
}

bool PromotMoreGamesList::readyToShow() {
  if (!readyToShow_ && !CheckWaitTime()) CheckGameListReadyToShow();
  return readyToShow_;
}

void PromotMoreGamesList::readyToShow(bool value) {
  readyToShow_ = value;
  if (value) cachePreReadyToShow = true;
}

bool PromotMoreGamesList::CheckWaitTime() {
  if (minWaitForInit < 0) return false;
  minWaitForInit -= engine::Time::unscaledDeltaTime();
  return true;
}

bool PromotMoreGamesList::InShowingPromotMoregameList() const {
  return gameObject()->activeInHierarchy() && rootItem && rootItem->activeInHierarchy();
}

bool PromotMoreGamesList::CheckGameListReadyToShow() {
  bool ready = false;
  if (!VorbelManagers::hasLoadPromotGameList()) cachePreReadyToShow = false;
  // No resource requirements are authored: listed games are enough, once there is a window to show them in (a
  // list without one would hold the start-up with nothing on screen and nothing to close).
  else ready = static_cast<bool>(rootItem);
  readyToShow(ready);
  return ready;
}

void PromotMoreGamesList::Update() {
  CheckWaitTime();
  if (!readyToShow_) CheckGameListReadyToShow();
  if (inCheckShowTimeoutCondition) {
    currentCheckTime = engine::Time::realtimeSinceStartup();
    if (readyToShow_ || currentCheckTime > startCheckTime + currentMaxTimeout) inCheckShowTimeoutCondition = false;
    else return;
  }
  if (waitForOtherAction) return;
  if (!readyToShow_) CloseGameList();
  else if (!rootItem || !rootItem->activeSelf()) DisplayGameList();
}

void PromotMoreGamesList::InitWithCheckTimeout(float maxTimeoutDuratio) {
  inCheckShowTimeoutCondition = maxTimeoutDuratio > 0;
  currentMaxTimeout = maxTimeoutDuratio;
  startCheckTime = engine::Time::realtimeSinceStartup();
  CheckGameListReadyToShow();
  waitForOtherAction = true;
  SetActive(rootItem.Get(), false);
  SetActive(gameObject(), inCheckShowTimeoutCondition);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()> showSuccessCallback,
                                       std::function<void()> showFailCallback, bool forceTimeOut) {
  showSuccessCallback_ = std::move(showSuccessCallback);
  showFailCallback_ = std::move(showFailCallback);
  const bool ready = readyToShow();
  waitForOtherAction = false;
  // With promotion off nothing can become ready before the time-out: waiting it out would only hold the caller.
  if (ready || forceTimeOut || !VorbelManagers::enablePromot()) inCheckShowTimeoutCondition = false;
  if (ready) {
    SetActive(gameObject(), true);
    return;
  }
  SetActive(rootItem.Get(), false);
  SetActive(gameObject(), inCheckShowTimeoutCondition);
  if (!inCheckShowTimeoutCondition) CloseGameList();
}

void PromotMoreGamesList::DisplayGameList() {
  readyToShow_ = true;
  SetActive(rootItem.Get(), true);
  SetActive(gameObject(), true);
}

void PromotMoreGamesList::CloseGameList() {
  inCheckShowTimeoutCondition = false;
  const bool ready = readyToShow_;
  std::function<void()> callback = ready ? showSuccessCallback_ : showFailCallback_;
  showSuccessCallback_ = nullptr;
  showFailCallback_ = nullptr;
  if (callback) {
    try {
      callback();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string(" Close Game List") + (ready ? " Success" : " Fail ") + " Callback Exception : " +
                         e.what());
    }
  }
  waitForOtherAction = true;
  if (timeFreezer) timeFreezer->UnFreezeTime();
  if (ready && hideItemDelay > 0) {
    engine::Ref<PromotMoreGamesList> self(this);
    engine::Tween::DelayedCall(hideItemDelay, [self] {
      if (self) self->HideItems();
    }, true);
  } else {
    HideItems();
  }
}

void PromotMoreGamesList::HideItems() {
  const bool ready = readyToShow_;
  if (ready) hideItemDelay = 0;
  SetActive(rootItem.Get(), false);
  if (destroyToClose && ready) engine::Destroy(gameObject());
  else SetActive(gameObject(), false);
}
