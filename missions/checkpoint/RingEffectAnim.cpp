/*
 * The callback holds the object by reference and checks it, so an effect removed before the tween
 * ends is not destroyed twice.
 */
#include "missions/checkpoint/RingEffectAnim.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"

void RingEffectAnim::Start() {
  engine::Ref<engine::GameObject> self(gameObject());
  engine::TransformTween::Scale(transform(), 0.0f, 0.2f)->OnComplete([self] {
    if (engine::GameObject* g = self.Get()) engine::Destroy(g);
  });
}
