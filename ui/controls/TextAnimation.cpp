#include "ui/controls/TextAnimation.h"

#include "engine/object/GameObject.h"

#include <algorithm>
#include <cmath>

namespace {
engine::TweenId IdOf(const engine::Object* o) { return engine::TweenId(o); }
}  // namespace

void TextAnimation::Reflect(engine::TypeInfo& t) {
  t.Field("delay", &TextAnimation::delay)
      .Field("item", &TextAnimation::item)
      .Field("tipInfo", &TextAnimation::tipInfo)
      .Field("currentLength", &TextAnimation::currentLength)
      .Field("duration", &TextAnimation::duration)
      .Field("startValue", &TextAnimation::startValue)
      .Field("endValue", &TextAnimation::endValue)
      .Field("easeType", &TextAnimation::easeType)
      .Field("loopCount", &TextAnimation::loopCount)
      .Field("loopType", &TextAnimation::loopType);
  t.Method("StartTween", &TextAnimation::StartTween).Method("EndTween", &TextAnimation::EndTween);
}

void TextAnimation::Refresh() {
  if (!item) return;
  const long long n =
      std::clamp(static_cast<long long>(std::trunc(currentLength)), 0LL, static_cast<long long>(tipInfo.size()));
  item->text = tipInfo.substr(0, static_cast<size_t>(n));
}

void TextAnimation::StartTween() {
  EndTween();
  currentLength = startValue;
  Refresh();
  engine::Ref<TextAnimation> self(this);
  engine::Tween::To<float>(
      this, [self] { return self ? self->currentLength : 0.0f; },
      [self](float v) {
        if (!self) return;
        self->currentLength = v;
        self->Refresh();
      },
      endValue, duration)
      ->SetDelay(delay)
      ->SetLoops(loopCount, loopType)
      ->SetIgnoreTimeScale(true)
      ->SetEase(easeType)
      ->SetId(IdOf(this));
}

void TextAnimation::EndTween() { engine::Tween::KillById(IdOf(this)); }
