#pragma once
// Sizes the image that shows a promotion video or picture so that it fits an area: the area's own size, its height
// or width, inside, outside, or halfway between. Runs every frame; without a source picture the last source size
// stays (100 x 100 at first). The fit is in single precision and rounds up.
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

namespace Vorbel {

class PromotVideoAspectAdjust : public engine::Behaviour {
  ENGINE_TYPE(PromotVideoAspectAdjust, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  enum class AspectAdjustType {
    NoScaling = 0,
    FitVertically = 1,
    FitHorizontally = 2,
    FitInside = 3,
    FitOutside = 4,
    FitBetweenInsideAndOutSide = 5
  };
  ENGINE_NESTED_ENUM(AspectAdjustType, NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside,
                     FitBetweenInsideAndOutSide)

  AspectAdjustType adjustType = AspectAdjustType::NoScaling;
  engine::Vector2 limitAreaSize{96, 96};
  engine::Vector2 videoSourceSize{100, 100};
  engine::Vector3 sizeScale{1, 1, 0};
  engine::Vector2 targetSize{100, 100};
  engine::Ref<engine::RectTransform> limitAreaRect;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  engine::Ref<engine::RawImage> videoImage;
  engine::Ref<engine::Image> spriteImage;

  void Update() override { FreshImageSize(); }
  void FreshImageSize();
  // The size a source of `source` gets in an area of `area` (sizeScale is set as a side effect).
  engine::Vector2 Fit(engine::Vector2 area, engine::Vector2 source);
  engine::RectTransform* adjustTargetRect();
  std::shared_ptr<engine::UITexture> sourceTexture() const;
  template <class T>
  static engine::RectTransform* CheckAndGetRectTransform(engine::Ref<engine::RectTransform>& cached, T* component) {
    if (!component) return nullptr;
    if (!cached || cached->gameObject() != component->gameObject())
      cached = engine::Ref<engine::RectTransform>(component->template GetComponent<engine::RectTransform>());
    return cached.Get();
  }

 private:
  engine::Ref<engine::RectTransform> _adjustTargetRect;
};

}  // namespace Vorbel
