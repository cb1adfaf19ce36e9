/*
 * Runs a black cover through a chain of tweens: an accepted request makes a canvas, fades it in,
 * and starts the next step from the completion callback of the last. While single refers to a
 * living cover, further requests are dropped. The callbacks hold the cover through an engine::Ref
 * and test it first, because the object may be destroyed between steps. Destroying the canvas at
 * the end makes room for the next request.
 */
#include "core/scenes/FadeEffect.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace {
std::string ActiveSceneName() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  return active ? active->name() : std::string();
}
}  // namespace

void FadeEffect::Reflect(engine::TypeInfo& t) {
  t.Field("fader", &FadeEffect::fader);
  t.Field("ftime", &FadeEffect::ftime);
  t.Field("keeptime", &FadeEffect::keeptime);
}

FadeEffect* FadeEffect::Make(float ftime, float keeptime, bool keep) {
  auto canvas = engine::Resources::Load<engine::Template>("FadeCanvas");
  if (!canvas) return nullptr;  // the missing resource is reported by the loader
  engine::GameObject* instance = engine::Instantiate(canvas);
  if (!instance) return nullptr;
  auto* fade = instance->GetComponent<FadeEffect>();
  if (!fade || !fade->fader) {
    engine::Log::Error("The resource \"FadeCanvas\" needs a FadeEffect with its fader", instance->name());
    engine::Destroy(instance);
    return nullptr;
  }
  // A scene change needs its cover to outlive the load; DoFade passes false, so its cover goes
  // with the scene.
  if (keep) engine::KeepAcrossLoads(instance);
  fade->ftime = ftime;
  fade->keeptime = keeptime;
  single = fade;
  // Fade out: from transparent black.
  fade->fader->color = engine::Color(0, 0, 0, 0);
  return fade;
}

// Tweens from the current alpha to the target over ftime, ignoring the time scale, so a paused
// game still fades. The getter and setter check the image, since the tween may outlast it.
void FadeEffect::FadeTo(float alpha, float delay, std::function<void()> done) {
  engine::Image* image = fader.Get();
  engine::Ref<engine::Image> target(image);
  engine::Tween::To<float>(
      image, [target] { return target ? target->color.a : 0.0f; },
      [target](float a) {
        if (target) target->color.a = a;
      },
      alpha, ftime)
      ->SetDelay(delay)
      ->SetEase(engine::Ease::Linear)
      ->SetIgnoreTimeScale(true)
      ->OnComplete(std::move(done));
}

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime) {
  if (single) return;
  FadeEffect* fade = Make(ftime, keeptime, false);
  if (!fade) return;
  fade->mobj = messobj;
  fade->mfun = messfun;
  engine::Ref<FadeEffect> self(fade);
  fade->FadeTo(1.0f, 0.0f, [self] {
    if (!self || !self->mobj) return;  // no one to tell: the cover stays
    self->FadeTo(0.0f, self->keeptime, [self] {
      if (!self) return;
      if (self->mobj) self->mobj->SendMessage(self->mfun);
      engine::Destroy(self->gameObject());
    });
  });
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
  if (single) return;
  FadeEffect* fade = Make(ftime, keeptime, true);
  if (!fade) return;
  fade->SceneName = sceneName;
  LastSceneName = ActiveSceneName();
  fade->FadeOutAndLoad();
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
  if (single) return;
  FadeEffect* fade = Make(ftime, keeptime, true);
  if (!fade) return;
  // LastSceneName has to be read before it is overwritten. After a change from A to B, this sets
  // SceneName to A and LastSceneName to B, so a second call returns to B.
  fade->SceneName = LastSceneName;
  LastSceneName = ActiveSceneName();
  fade->FadeOutAndLoad();
}

void FadeEffect::FadeOutAndLoad() {
  engine::Ref<FadeEffect> self(this);
  FadeTo(1.0f, 0.0f, [self] {
    if (!self) return;
    engine::SceneManager::LoadScene(self->SceneName);
    self->FadeTo(0.0f, self->keeptime, [self] {
      if (self) engine::Destroy(self->gameObject());
    });
  });
}
