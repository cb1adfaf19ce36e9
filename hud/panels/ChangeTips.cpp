/*
 * Steps an image through tipsSprite, with each run of Change queuing the next.
 */
#include "hud/panels/ChangeTips.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/ui/GraphicTween.h"

void ChangeTips::Reflect(engine::TypeInfo& t) {
  t.Field("nowIndex", &ChangeTips::nowIndex)
      .Field("changetime", &ChangeTips::changetime)
      .Field("tipsImage", &ChangeTips::tipsImage)
      .Field("tipsSprite", &ChangeTips::tipsSprite);
  t.Method("Change", &ChangeTips::Change);
}

void ChangeTips::Start() {
  if (tipsSprite.empty()) {
    engine::Log::Error("ChangeTips " + gameObject()->name() + " has no pictures to show");
    return;
  }
  nowIndex = engine::Runtime::Current().Random().Range(0, static_cast<int>(tipsSprite.size()));
  Change();
}

void ChangeTips::Change() {
  if (tipsSprite.empty()) return;
  // Start's random index is advanced before it is used: with 4 pictures, a pick of 3 wraps to 0.
  nowIndex = nowIndex + 1 >= static_cast<int>(tipsSprite.size()) || nowIndex < 0 ? 0 : nowIndex + 1;
  // Queued before the image check, so the cycle keeps running while tipsImage is unset.
  Invoke("Change", changetime);
  if (!tipsImage) return;
  tipsImage->sprite = tipsSprite[static_cast<size_t>(nowIndex)];
  engine::Color c = tipsImage->color;
  // Alpha starts at 0 so the tween has a full fade to 1.
  c.a = 0;
  tipsImage->color = c;
  engine::GraphicTween::Fade(tipsImage.Get(), 1, 0.5f);
}
