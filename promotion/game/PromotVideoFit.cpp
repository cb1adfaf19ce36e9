/*
 * Carries two sizes through Fit and onto the shown image. FreshImageSize takes the area from
 * limitAreaRect and the source size from sourceTexture, stores the result in targetSize and
 * applies it to the transform found by adjustTargetRect. limitAreaSize and videoSourceSize keep
 * their last values, so Fit still has numbers when no rect or texture is there.
 */
#include "promotion/game/PromotVideoFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace Vorbel {

void PromotVideoAspectAdjust::Reflect(engine::TypeInfo& t) {
  t.Field("adjustType", &PromotVideoAspectAdjust::adjustType);
  t.Field("limitAreaSize", &PromotVideoAspectAdjust::limitAreaSize);
  t.Field("videoSourceSize", &PromotVideoAspectAdjust::videoSourceSize);
  t.Field("limitAreaRect", &PromotVideoAspectAdjust::limitAreaRect);
  t.Field("videoPlayer", &PromotVideoAspectAdjust::videoPlayer);
  t.Field("videoImage", &PromotVideoAspectAdjust::videoImage);
  t.Field("spriteImage", &PromotVideoAspectAdjust::spriteImage);
}

// With both images set only the raw image is resized.
engine::RectTransform* PromotVideoAspectAdjust::adjustTargetRect() {
  if (videoImage) return CheckAndGetRectTransform(_adjustTargetRect, videoImage.Get());
  if (spriteImage) return CheckAndGetRectTransform(_adjustTargetRect, spriteImage.Get());
  return nullptr;
}

// A set videoPlayer decides alone: while its texture is null the images are not asked, and
// videoSourceSize stays as it was.
std::shared_ptr<engine::UITexture> PromotVideoAspectAdjust::sourceTexture() const {
  if (videoPlayer) return videoPlayer->texture();
  if (videoImage) return videoImage->texture;
  if (spriteImage) return spriteImage->sprite;
  return nullptr;
}

engine::Vector2 PromotVideoAspectAdjust::Fit(engine::Vector2 area, engine::Vector2 source) {
  const float sx = area.x / source.x;
  const float sy = area.y / source.y;
  // Area 100 x 100 and source 200 x 400 give sx 0.5 and sy 0.25: inside yields 50 x 100, outside
  // 100 x 200, between (0.375) 75 x 150. NoScaling keeps both factors apart and yields the area
  // itself, 100 x 100.
  float s = sx, t = sy;
  float third = 1;
  switch (adjustType) {
    case AspectAdjustType::NoScaling: break;
    case AspectAdjustType::FitVertically: s = t = sy; break;
    case AspectAdjustType::FitHorizontally: s = t = sx; break;
    case AspectAdjustType::FitInside: s = t = std::min(sx, sy); break;
    case AspectAdjustType::FitOutside: s = t = std::max(sx, sy); break;
    case AspectAdjustType::FitBetweenInsideAndOutSide: s = t = (sx + sy) / 2; break;
  }
  if (adjustType != AspectAdjustType::NoScaling) third = t;
  sizeScale = {sx, sy, third};
  const float w = source.x * s;
  const float h = source.y * t;
  return {std::ceil(w), std::ceil(h)};
}

void PromotVideoAspectAdjust::FreshImageSize() {
  if (limitAreaRect) {
    const engine::Rect area = limitAreaRect->rect();
    limitAreaSize = {area.width, area.height};
  }
  if (auto texture = sourceTexture()) videoSourceSize = {texture->width(), texture->height()};
  targetSize = Fit(limitAreaSize, videoSourceSize);
  if (engine::RectTransform* target = adjustTargetRect()) {
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, targetSize.x);
    target->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, targetSize.y);
  }
}

}  // namespace Vorbel
