/*
 * Tweens a graphic's colour or alpha through a Ref that each callback tests before touching the
 * graphic.
 */
#include "engine/tween/ui/GraphicTween.h"

namespace engine {

TweenPtr GraphicTween::ToColor(Graphic* graphic, Color end, float duration) {
  Ref<Graphic> ref(graphic);
  return Tween::To<Color>(
      graphic, [ref] { return ref ? ref->color : Color(); },
      [ref](Color c) {
        if (Graphic* g = ref.Get()) g->color = c;
      },
      end, duration);
}

// Writes color.a alone, but ToColor writes alpha too, so when both run on one graphic the later
// write in a frame wins.
TweenPtr GraphicTween::Fade(Graphic* graphic, float endAlpha, float duration) {
  Ref<Graphic> ref(graphic);
  return Tween::To<float>(
      graphic, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (Graphic* g = ref.Get()) g->color.a = a;
      },
      endAlpha, duration);
}

}  // namespace engine
