/*
 * Tweens colours and brightness of render objects. The component overloads capture a Ref and pass
 * the component as the tween's target; the material overload captures a weak_ptr and attaches the
 * material once the tween is made. In both cases the setter does nothing when the object is gone.
 */
#include "engine/tween/ui/RenderTween.h"

namespace engine {

TweenPtr RenderTween::ToColor(SpriteRenderer* renderer, Color end, float duration) {
  Ref<SpriteRenderer> ref(renderer);
  return Tween::To<Color>(
      renderer, [ref] { return ref ? ref->color : Color(); },
      [ref](Color c) {
        if (SpriteRenderer* r = ref.Get()) r->color = c;
      },
      end, duration);
}

TweenPtr RenderTween::Fade(SpriteRenderer* renderer, float endAlpha, float duration) {
  Ref<SpriteRenderer> ref(renderer);
  return Tween::To<float>(
      renderer, [ref] { return ref ? ref->color.a : 0.0f; },
      [ref](float a) {
        if (SpriteRenderer* r = ref.Get()) r->color.a = a;
      },
      endAlpha, duration);
}

TweenPtr RenderTween::ToColor(LensFlare* flare, Color end, float duration) {
  Ref<LensFlare> ref(flare);
  return Tween::To<Color>(
      flare, [ref] { return ref ? ref->color : Color(); },
      [ref](Color c) {
        if (LensFlare* f = ref.Get()) f->color = c;
      },
      end, duration);
}

TweenPtr RenderTween::Brightness(LensFlare* flare, float end, float duration) {
  Ref<LensFlare> ref(flare);
  return Tween::To<float>(
      flare, [ref] { return ref ? ref->brightness : 0.0f; },
      [ref](float b) {
        if (LensFlare* f = ref.Get()) f->brightness = b;
      },
      end, duration);
}

TweenPtr RenderTween::ToColor(const std::shared_ptr<Material>& material, Color end, float duration,
                              const std::string& property) {
  // A shared_ptr captured by the callbacks would keep the material alive as long as they exist.
  // The property name is copied too, since they can outlive the caller's string.
  std::weak_ptr<Material> weak = material;
  auto t = Tween::To<Color>(
      [weak, property] {
        auto m = weak.lock();
        return m ? m->GetColor(property) : Color();
      },
      [weak, property](Color c) {
        if (auto m = weak.lock()) m->SetColor(property, c);
      },
      end, duration);
  // This form of To is given no target, so the material is attached afterwards.
  t->SetAssetTarget(material);
  return t;
}

}  // namespace engine
