/*
 * Runs two chains side by side from Start: the logo sequence, which ends by setting hasFinishLogo,
 * and the LoadScene coroutine, which waits for that flag and for the held load. They meet in
 * LoadScene, where AllowActivation releases the load directly or through the callbacks of the
 * more-games list. The operation and loadingName_ describe the same load and are replaced
 * together. The stored first-run flag is read in Start and StartMainLoad before LoadScene sets it.
 */
#include "services/shell/SplashScreen.h"

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/GraphicTween.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"

void SplashScreen::SplashImage::Reflect(engine::TypeInfo& t) {
  t.Field("splashSprite", &SplashImage::splashSprite);
  t.Field("initColor", &SplashImage::initColor);
  t.Field("showColor", &SplashImage::showColor);
  t.Field("showDuration", &SplashImage::showDuration);
  t.Field("keepDuration", &SplashImage::keepDuration);
  t.Field("hideDuration", &SplashImage::hideDuration);
  t.Field("hideColor", &SplashImage::hideColor);
  t.Field("useScale", &SplashImage::useScale);
}

void SplashScreen::Reflect(engine::TypeInfo& t) {
  t.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName);
  t.Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList);
  t.Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd);
  t.Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay);
  t.Field("preloadScene", &SplashScreen::preloadScene);
  t.Field("firstStartUpScene", &SplashScreen::firstStartUpScene);
  t.Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore);
  t.Field("splashImage", &SplashScreen::splashImage);
  t.Field("splashAnims", &SplashScreen::splashAnims);
  t.Method("Load_Scene", &SplashScreen::Load_Scene);
  t.Method("ChangeScene", &SplashScreen::ChangeScene);
}

bool SplashScreen::hasStartUpBefore() const {
  return engine::Preferences::GetInt(prefsKey_hasStartUpBefore, 0) == 1;
}
void SplashScreen::hasStartUpBefore(bool value) {
  engine::Preferences::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

void SplashScreen::Start() {
  if (PromotMoreGamesList* list = PromotMoreGamesList::Instance()) list->InitWithCheckTimeout();
  // The very first run skips the more-games list. This has to be decided here, because LoadScene
  // later sets the flag to 1.
  if (engine::Preferences::GetInt(prefsKey_hasStartUpBefore, 0) != 1) showPromotMoreGameList = false;
  SDKManager::Instance();
  TimeManager::scale(1.0f);
  // ShowLogo clears hasFinishLogo before it builds the sequence, so the coroutine cannot see an
  // old value.
  ShowLogo([this] { hasFinishLogo = true; });
  // With no logo or one, loading starts after 1 second; with two or more it starts after 0.1. The
  // logos are not cut short, since the load is held until they finish.
  Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

engine::GameObject* SplashScreen::CopyObj(engine::GameObject* original, engine::Transform* parent) {
  engine::GameObject* copy = engine::Instantiate(original, parent);
  // The copy takes the template's local scale and position and is switched on, so the template
  // itself can stay inactive.
  copy->transform()->SetLocalScale(original->transform()->localScale());
  copy->transform()->SetLocalPosition(original->transform()->localPosition());
  copy->SetActive(true);
  return copy;
}

void SplashScreen::ShowLogo(std::function<void()> _callBack) {
  hasFinishLogo = false;
  engine::Log::Info("Splash logos: " + std::to_string(splashAnims.size()));
  auto main = engine::Tween::NewSequence();
  // Scaling has a sequence of its own because it runs alongside the colour changes; appended to
  // the main one it would wait for them.
  auto scale = engine::Tween::NewSequence();
  engine::Image* templateImage = splashImage.Get();
  for (size_t i = 0; i < splashAnims.size(); ++i) {
    const SplashImage& logo = splashAnims[i];
    if (!templateImage) break;
    engine::GameObject* copy = CopyObj(templateImage->gameObject(), templateImage->transform()->parent());
    auto* image = copy->GetComponent<engine::Image>();
    image->sprite = logo.splashSprite;
    image->color = logo.initColor;
    auto own = engine::Tween::NewSequence();
    own->Append(engine::GraphicTween::ToColor(image, logo.showColor, logo.showDuration));
    own->AppendInterval(logo.keepDuration);
    // The last logo does not fade out and stays in its show colour: of three logos, indexes 0 and
    // 1 fade and index 2 remains.
    if (logo.hideDuration > 0 && i + 1 < splashAnims.size())
      own->Append(engine::GraphicTween::ToColor(image, logo.hideColor, logo.hideDuration));
    main->Append(own);
    if (logo.useScale) {
      // The logo grows by a tenth over its show, keep and hide times, which is 0.5 + 0.5 + 0.5 =
      // 1.5 seconds with the default values. The completion callback hangs on the main sequence
      // and does not wait for this one.
      const engine::Vector3 to = copy->transform()->localScale() * 1.1f;
      scale->Append(engine::TransformTween::Scale(copy->transform(), to,
                                                  logo.showDuration + logo.keepDuration + logo.hideDuration));
    }
  }
  main->OnComplete(std::move(_callBack));
}

// Start invokes this by its registered name, and it in turn starts the coroutine.
void SplashScreen::Load_Scene() { StartCoroutine(LoadScene()); }

void SplashScreen::StartMainLoad() {
  const bool firstRun = !firstStartUpScene.empty() && engine::Preferences::GetInt(prefsKey_hasStartUpBefore, 0) != 1;
  if (firstRun) {
    async = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
    loadingName_ = firstStartUpScene;
    // This catches a load that fails at once and falls through to build index 1; a later failure
    // is handled in LoadScene.
    if (async->failed) {
      engine::Log::Error("Splash: the first-start scene \"" + firstStartUpScene +
                         "\" cannot be loaded; loading build index 1 instead");
    } else {
      engine::Log::Info("Splash load: " + loadingName_);
      // A first run that enters its own scene shows no interstitial: clearing the flag makes
      // CheckShowAd skip it.
      if (showSplashLoadingAd) {
        showSplashLoadingAd = false;
        engine::Log::Info("diable showSplashLoadingAd while directly enter " + firstStartUpScene);
      }
      return;
    }
  }
  // Reached on later runs, when no first-start scene is named, or when that scene failed at once.
  async = engine::SceneManager::LoadSceneAsync(1);
  loadingName_ = engine::SceneManager::SceneNameAt(1);
  engine::Log::Info("Splash load: " + loadingName_);
}

engine::Routine SplashScreen::LoadScene() {
  AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
  if (!preloadScene.empty()) {
    engine::Log::Info("Splash preload: " + preloadScene);
    // The additive mode keeps the splash scene loaded. Progress is checked once a second and 0.8
    // is enough; the extra delay follows only if the load has not failed by then.
    auto preload = engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
    while (!preload->failed && preload->progress < 0.8f) co_await engine::Seconds{1.0f};
    if (!preload->failed) co_await engine::Seconds{additionPreloadSceneDelay};
    // A file that cannot be read fails only when the load would complete.
    if (preload->failed) engine::Log::Error("Splash: the preload scene \"" + preloadScene + "\" cannot be loaded");
  }
  StartMainLoad();
  // Must come after StartMainLoad, which reads this flag; set earlier, the first-start scene would
  // never be chosen.
  engine::Preferences::SetInt(prefsKey_hasStartUpBefore, 1);
  // Set before the first wait, so the scene cannot take over while the logos still play. The wait
  // looks for 0.9 because a held load is not expected to complete.
  async->allowSceneActivation = false;
  while (!async->failed && async->progress < 0.9f) co_await engine::EndOfFrame{};
  while (!hasFinishLogo) co_await engine::EndOfFrame{};
  if (async->failed) {
    // Held loads fail when they would complete: let this one through to learn whether its file reads.
    engine::Log::Error("Splash: the scene \"" + loadingName_ + "\" cannot be loaded");
    // If build index 1 is what failed, there is nothing else to fall back on and the coroutine
    // ends.
    if (engine::SceneManager::BuildIndexOf(loadingName_) == 1) co_return;
    async = engine::SceneManager::LoadSceneAsync(1);
    loadingName_ = engine::SceneManager::SceneNameAt(1);
    engine::Log::Info("Splash load: " + loadingName_);
    // The fallback is a new operation, so it has to be held again.
    async->allowSceneActivation = false;
    while (!async->failed && async->progress < 0.9f) co_await engine::EndOfFrame{};
  }
  if (!showPromotMoreGameList) {
    // The load is released first and the advert is requested a frame later; the release inside
    // CheckShowAd then changes nothing.
    AllowActivation();
    co_await engine::EndOfFrame{};
    CheckShowAd(false);
    co_return;
  }
  // The list may answer after this scene has been replaced, so both callbacks check the reference
  // first.
  engine::Ref<SplashScreen> self(this);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  // Success releases the load without an interstitial, while failure goes through CheckShowAd,
  // which releases it and may show one. With no list, failure is called directly so that the load
  // is not left held.
  auto success = [self] {
    if (!self) return;
    self->AllowActivation();
    AnalyticsEvent::LogEventCount(self->menuAnalyticsName + " house-ad page popup times {0}");
  };
  auto fail = [self] {
    if (self) self->CheckShowAd(true);
  };
  if (list) list->ShowAndCheckAfterTimeout(success, fail);
  else fail();
}

void SplashScreen::AllowActivation() {
  if (!async) return;
  async->allowSceneActivation = true;
  // Repeated calls are allowed: the flag on the operation is set again, but the log line is
  // written once.
  if (activated_) return;
  activated_ = true;
  engine::Log::Info("Splash activate: " + loadingName_);
}

void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
  // The release does not depend on the advert setting, so switching adverts off cannot hold the
  // next scene.
  AllowActivation();
  if (showSplashLoadingAd) SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}
