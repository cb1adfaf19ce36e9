/*
 * Tweens a rect transform's anchored position, in two or three dimensions, or its size delta. Each
 * method gives Tween::To the rect as target, plus a getter and a setter that hold it by Ref, so an
 * empty Ref reads as a default vector and is not written.
 */
#include "engine/tween/ui/RectTransformTween.h"

namespace engine {

TweenPtr RectTransformTween::AnchorPos(RectTransform* rect, Vector2 end, float duration) {
  Ref<RectTransform> ref(rect);
  return Tween::To<Vector2>(
      rect, [ref] { return ref ? ref->anchoredPosition() : Vector2(); },
      [ref](Vector2 v) {
        if (RectTransform* r = ref.Get()) r->SetAnchoredPosition(v);
      },
      end, duration);
}

// Drives z along with x and y, where AnchorPos passes only the two.
TweenPtr RectTransformTween::AnchorPos3D(RectTransform* rect, Vector3 end, float duration) {
  Ref<RectTransform> ref(rect);
  return Tween::To<Vector3>(
      rect, [ref] { return ref ? ref->anchoredPosition3D() : Vector3(); },
      [ref](Vector3 v) {
        if (RectTransform* r = ref.Get()) r->SetAnchoredPosition3D(v);
      },
      end, duration);
}

TweenPtr RectTransformTween::SizeDelta(RectTransform* rect, Vector2 end, float duration) {
  Ref<RectTransform> ref(rect);
  return Tween::To<Vector2>(
      rect, [ref] { return ref ? ref->sizeDelta() : Vector2(); },
      [ref](Vector2 v) {
        if (RectTransform* r = ref.Get()) r->SetSizeDelta(v);
      },
      end, duration);
}

}  // namespace engine
