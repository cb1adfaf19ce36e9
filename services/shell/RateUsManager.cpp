/*
 * Runs the rating popup: it fades in, stops game time while it waits for an answer, then fades out
 * and destroys itself. Start prompts unless the player's refusal is stored in the preferences, and
 * the answers shown here end in HidePopup. Both fades use DoLerpAlpha, whose callback does the
 * work that must wait for the fade. RateUsSingleton creates the popup on demand and survives scene
 * loads.
 */
#include "services/shell/RateUsManager.h"

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

void RateUsManager::Reflect(engine::TypeInfo& t) {
  t.Field("btnYes", &RateUsManager::btnYes)
      .Field("btnLater", &RateUsManager::btnLater)
      .Field("btnNever", &RateUsManager::btnNever)
      .Field("popupCanvasGroup", &RateUsManager::popupCanvasGroup)
      .Field("NeverShow", &RateUsManager::NeverShow)
      .Field("NumberOfLevelPlayedToShowRateUs", &RateUsManager::NumberOfLevelPlayedToShowRateUs)
      .Field("iOSURL", &RateUsManager::iOSURL)
      .Field("ANDROIDURL", &RateUsManager::ANDROIDURL);
  t.Method("OnClickedYes", &RateUsManager::OnClickedYes)
      .Method("OnClickedLater", &RateUsManager::OnClickedLater)
      .Method("OnClickedNever", &RateUsManager::OnClickedNever)
      .Method("PromptPopup", &RateUsManager::PromptPopup)
      .Method("HidePopup", &RateUsManager::HidePopup);
}

void RateUsManager::Awake() {
  if (popupCanvasGroup) popupCanvasGroup->alpha = 0;
  // A stored 1 means the player chose never. HidePopup still runs in that case, because the end of
  // its fade is what destroys the popup's root.
  if (engine::Preferences::GetInt(NeverShow, 0) == 1) {
    if (popupCanvasGroup) popupCanvasGroup->gameObject()->SetActive(false);
    HidePopup();
  }
}

void RateUsManager::Start() {
  if (engine::Preferences::GetInt(NeverShow, 0) == 0) PromptPopup();
  const std::string package = GetpackageName();
  engine::Log::Info("GetpackageName():" + package);
  // Replaces any authored address with one built from the package name: for "a.b" the store prefix
  // is followed by "details?id=a.b".
  ANDROIDURL = engine::Runtime::Current().GetDevice().StoreWebUrl() + "details?id=" + package;
}

std::string RateUsManager::GetpackageName() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->GetDevice().Identifier() : std::string();
}

engine::Routine RateUsManager::DoLerpAlpha(engine::Ref<engine::CanvasGroup> group, float from, float to, float time,
                                           std::function<void()> callback) {
  if (group) group->alpha = from;
  float timer = 0;
  while (timer <= time) {
    // Unscaled time keeps the fade independent of the game's time scale, which this popup itself
    // sets to 0.
    timer += engine::Time::unscaledDeltaTime();
    // The factor is capped at 1 so a long frame cannot overshoot: a 0.5 second fade from 0 to 1
    // with frames of 0.2 seconds gives 0.4, 0.8 and 1. A time of 0 avoids the division and reaches
    // the end value in the first step. The group is tested again each frame because it may be
    // destroyed between frames.
    if (group) group->alpha = from + (to - from) * std::min(1.0f, time > 0 ? timer / time : 1.0f);
    co_await engine::NextFrame{};
  }
  if (group) group->alpha = to;
  if (callback) callback();
}

void RateUsManager::PromptPopup() {
  TimeManager::scale(1);
  if (!popupCanvasGroup) return;
  popupCanvasGroup->alpha = 0;
  popupCanvasGroup->gameObject()->SetActive(true);
  engine::Ref<RateUsManager> self(this);
  // Buttons are connected only after the fade, so taps during it are ignored. Game time stops at
  // that same moment and not before.
  StartCoroutine(DoLerpAlpha(popupCanvasGroup, 0, 1, 0.5f, [self] {
    if (RateUsManager* m = self.Get()) {
      m->AddButtonListeners();
      TimeManager::scale(0);
    }
  }));
}

void RateUsManager::HidePopup() {
  // Undoes the stop made by PromptPopup at once, so the game runs on while the popup fades.
  TimeManager::scale(1);
  engine::Ref<RateUsManager> self(this);
  StartCoroutine(DoLerpAlpha(popupCanvasGroup, 1, 0, 1.0f, [self] {
    if (RateUsManager* m = self.Get()) {
      m->RemoveButtonListener();
      // Destroys the topmost object of the hierarchy, so everything around this component goes
      // too.
      engine::Destroy(m->transform()->root()->gameObject());
    }
  }));
}

void RateUsManager::OnClickedYes() {
  engine::Runtime::Current().GetDevice().OpenURL(ANDROIDURL);
  HidePopup();
}

void RateUsManager::OnClickedNever() {
  engine::Preferences::SetInt(NeverShow, 1);
  // Written out at once so the refusal does not depend on a later save.
  engine::Preferences::Save();
  HidePopup();
}

void RateUsManager::AddButtonListeners() {
  // Removing first keeps a second call from registering the handlers twice, which would run them
  // twice per tap.
  RemoveButtonListener();
  engine::Ref<RateUsManager> self(this);
  // Turns a member function into a listener that does nothing once the manager is gone.
  auto on = [self](void (RateUsManager::*fn)()) {
    return [self, fn] {
      if (RateUsManager* m = self.Get()) (m->*fn)();
    };
  };
  if (btnYes) yesId = btnYes->onClick.AddListener(on(&RateUsManager::OnClickedYes));
  if (btnLater) laterId = btnLater->onClick.AddListener(on(&RateUsManager::OnClickedLater));
  if (btnNever) neverId = btnNever->onClick.AddListener(on(&RateUsManager::OnClickedNever));
}

void RateUsManager::RemoveButtonListener() {
  if (btnYes && yesId) btnYes->onClick.RemoveListener(yesId);
  if (btnLater && laterId) btnLater->onClick.RemoveListener(laterId);
  if (btnNever && neverId) btnNever->onClick.RemoveListener(neverId);
  // An id of 0 stands for no listener, so calling this again has no effect.
  yesId = laterId = neverId = 0;
}

RateUsSingleton* RateUsSingleton::GetSington() {
  // Created on first use, and again if the earlier object no longer exists.
  if (!sington) {
    engine::GameObject* object = engine::GameObject::Create("RateUsSington");
    engine::KeepAcrossLoads(object);
    sington = engine::Ref<RateUsSingleton>(object->AddComponent<RateUsSingleton>());
  }
  return sington.Get();
}

void RateUsSingleton::ShowRateUs() {
  // One popup at a time: a request is dropped while another still exists, even one that is fading
  // out.
  if (engine::FindObjectOfType<RateUsManager>(true)) return;
  auto tmpl = engine::Resources::Load<engine::Template>("RateUsCanvas", true);
  if (!tmpl || !engine::Instantiate(tmpl)) engine::Log::Error("The rate-us template \"RateUsCanvas\" cannot be made");
}

void RateUsExample::Reflect(engine::TypeInfo& t) {
  t.Method("Show", &RateUsExample::Show).Method("Reset", &RateUsExample::Reset);
}

void RateUsExample::Show() { RateUsSingleton::GetSington()->ShowRateUs(); }
// Allows the prompt again only if the manager's NeverShow field holds this same key.
void RateUsExample::Reset() { engine::Preferences::SetInt("NeverShow", 0); }
