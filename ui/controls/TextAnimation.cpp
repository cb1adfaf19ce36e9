/*
 * Shows a growing piece of a text by letting a tween drive a number: StartTween hands the helper
 * the currentLength field and the Refresh method that turns it into visible text, and EndTween
 * stops it, also on destruction.
 */
#include "ui/controls/TextAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "ui/controls/LoopingTweenSupport.h"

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
  // A length beyond the text is allowed: with a 5-character text, 3.9 shows 3 characters, 8 shows
  // all 5 and a negative length shows none.
  const long long n =
      std::clamp(static_cast<long long>(std::trunc(currentLength)), 0LL, static_cast<long long>(tipInfo.size()));
  item->text = tipInfo.substr(0, static_cast<size_t>(n));
}

void TextAnimation::StartTween() {
  looping_tween::StartValueTween(this, &TextAnimation::currentLength, &TextAnimation::Refresh);
}

void TextAnimation::EndTween() { looping_tween::KillValueTween(this); }
