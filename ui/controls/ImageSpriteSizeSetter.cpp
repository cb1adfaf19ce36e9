/*
 * Shrinks an image to fit inside viewSize, keeping its proportions up to rounding, or leaves it at
 * native size. CaculateSize does the fitting and records the sprite and target size; Update
 * compares the image with both and fits again when either differs.
 */
#include "ui/controls/ImageSpriteSizeSetter.h"

#include "engine/object/GameObject.h"

#include <algorithm>
#include <cmath>

void ImageSpriteSizeSetter::Reflect(engine::TypeInfo& t) {
  t.Field("_view", &ImageSpriteSizeSetter::_view)
      .Field("viewSize", &ImageSpriteSizeSetter::viewSize)
      .Field("setNativeSize", &ImageSpriteSizeSetter::setNativeSize);
  t.Method("CaculateSize", &ImageSpriteSizeSetter::CaculateSize)
      .Method("UpdateViewSizeize", &ImageSpriteSizeSetter::UpdateViewSizeize);
}

engine::Image* ImageSpriteSizeSetter::view() {
  if (!_view) {
    _view = GetComponent<engine::Image>();
    // The box is measured only when the image is found here; an assigned _view keeps the viewSize
    // it was given.
    if (_view) {
      const engine::Rect r = _view->rectTransform()->rect();
      viewSize = {r.width, r.height};
    }
  }
  return _view.Get();
}

engine::RectTransform* ImageSpriteSizeSetter::rectTransform() {
  engine::Image* image = view();
  return image ? image->rectTransform() : GetComponent<engine::RectTransform>();
}

void ImageSpriteSizeSetter::SetSprite(const std::shared_ptr<engine::UITexture>& targetSprite) {
  engine::Image* image = view();
  if (!image) return;
  image->sprite = targetSprite;
  if (isActiveAndEnabled()) CaculateSize();
}

void ImageSpriteSizeSetter::UpdateViewSizeize() {
  if (engine::Image* image = view()) {
    // Takes the current rect as the new box. After a fit that rect is the fitted size, so resize
    // the image to the wanted box before calling this.
    const engine::Rect r = image->rectTransform()->rect();
    viewSize = {r.width, r.height};
  }
}

void ImageSpriteSizeSetter::CaculateSize() {
  engine::Image* image = view();
  if (!image) return;
  // Recorded before the early returns, so in native-size mode Update does not repeat the call for
  // the same sprite.
  preSprite = image->sprite;
  // Must come before the rect is read, which then gives the sprite's own size.
  image->SetNativeSize();
  if (setNativeSize) return;
  const engine::Rect r = image->rectTransform()->rect();
  sourceSize_ = {r.width, r.height};
  // A sprite without pixels has nothing to fit.
  if (sourceSize_.x <= 0 || sourceSize_.y <= 0) return;
  sizeScale_ = {viewSize.x / sourceSize_.x, viewSize.y / sourceSize_.y, 0};
  // The tighter side decides, and 1 caps enlargement: a 400x100 sprite in a 200x100 box has scales
  // 0.5 and 1, giving 200x50, while a 100x50 sprite stays as it is.
  const float f = std::min({1.0f, sizeScale_.x, sizeScale_.y});
  sizeScale_.z = f;
  targetSize_ = {std::ceil(f * sourceSize_.x), std::ceil(f * sourceSize_.y)};
  auto* rect = image->rectTransform();
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, targetSize_.x);
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, targetSize_.y);
}

void ImageSpriteSizeSetter::OnEnable() {
  if (engine::Image* image = view()) preSprite = image->sprite;
}

void ImageSpriteSizeSetter::Update() {
  engine::Image* image = view();
  if (!image) return;
  if (image->sprite != preSprite) return CaculateSize();
  if (setNativeSize) return;
  const engine::Rect r = image->rectTransform()->rect();
  // Compared as whole numbers, so a fraction lost in layout does not cause a new fit every frame.
  if (static_cast<int>(r.width) != static_cast<int>(targetSize_.x) ||
      static_cast<int>(r.height) != static_cast<int>(targetSize_.y))
    CaculateSize();
}
