/*
 * Starts an endless tween on the referenced light: red to green to blue in one second, then back.
 */
#include "core/city/LightChange.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

void LightChange::Start() {
  engine::Light* l = slight.Get();
  if (!l) return;
  l->color = engine::Color::Red();
  engine::Ref<engine::Light> target(l);
  auto step = [&](engine::Color to) {
    // Both callbacks hold a Ref and test it, so a light that is gone is never written.
    return engine::Tween::To<engine::Color>(
        l, [target] { return target ? target->color : engine::Color::White(); },
        [target](engine::Color c) {
          if (target) target->color = c;
        },
        to, 0.5f);
  };
  auto cycle = engine::Tween::NewSequence();
  cycle->Append(step(engine::Color::Green()));
  cycle->Append(step(engine::Color::Blue()));
  cycle->SetTarget(l);
  cycle->SetLoops(-1, engine::LoopType::Yoyo);
}
