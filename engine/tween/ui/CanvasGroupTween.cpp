/*
 * Reads and writes a group's alpha through a Ref that both callbacks copy, skipping the write when
 * it is empty.
 */
#include "engine/tween/ui/CanvasGroupTween.h"

namespace engine {

TweenPtr CanvasGroupTween::Fade(CanvasGroup* group, float endAlpha, float duration) {
  Ref<CanvasGroup> ref(group);
  return Tween::To<float>(
      group, [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (CanvasGroup* g = ref.Get()) g->alpha = a;
      },
      endAlpha, duration);
}

}  // namespace engine
