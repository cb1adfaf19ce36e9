#pragma once
// Tweens of render colours: a sprite renderer's colour, a lens flare's colour and brightness (target: the
// component), and a material's colour property by name (target: the material, see Tween::KillAsset).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace engine {

class RenderTween {
 public:
  static TweenPtr ToColor(SpriteRenderer* renderer, Color end, float duration);
  static TweenPtr Fade(SpriteRenderer* renderer, float endAlpha, float duration);
  static TweenPtr ToColor(LensFlare* flare, Color end, float duration);
  static TweenPtr Brightness(LensFlare* flare, float end, float duration);
  // The tween holds the material weakly: it ends without effect once nothing else holds it.
  static TweenPtr ToColor(const std::shared_ptr<Material>& material, Color end, float duration,
                          const std::string& property = "_Color");
};

}  // namespace engine
