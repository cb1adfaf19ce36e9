/*
 * Loops a size tween on each bar with its own random start, peak and duration, so the bars do not
 * move in unison.
 */
#include "vehicles/accessories/CarInsideRadio.h"

#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/RectTransformTween.h"

void CarInsideRadio::Reflect(engine::TypeInfo& t) {
  t.Field("bars", &CarInsideRadio::bars);
  t.Method("StartPlay", &CarInsideRadio::StartPlay);
  t.Method("StopPlay", &CarInsideRadio::StopPlay);
}

void CarInsideRadio::StartPlay() {
  for (auto& ref : bars) {
    engine::RectTransform* bar = ref.Get();
    if (!bar) continue;
    bar->SetSizeDelta({15, static_cast<float>(engine::Random::Range(0, 30))});
    // The peak starts at 50 and the resting height ends at 30, so a bar swings by at least 20.
    engine::Vector2 peak{15, static_cast<float>(engine::Random::Range(50, 113))};
    engine::RectTransformTween::SizeDelta(bar, peak, engine::Random::Range(0.3f, 0.5f))
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void CarInsideRadio::StopPlay() {
  for (auto& ref : bars) {
    engine::RectTransform* bar = ref.Get();
    if (!bar) continue;
    // The endless loop has to end first, or it would fight the fall to zero height over the same
    // size.
    engine::Tween::Kill(bar);
    engine::RectTransformTween::SizeDelta(bar, {15, 0}, 0.5f);
  }
}
