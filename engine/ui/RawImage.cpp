/*
 * Derives the image's natural size from the texture's size times the shown fraction.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Reflect(TypeInfo& t) {
  t.Field("texture", &RawImage::texture);
  t.Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture || !rt) return;
  // With both anchors equal the parent's size drops out and the size delta is the whole size: half
  // of a 256 wide texture gives 128.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)});
}

float RawImage::LayoutPreferredSize(int axis) const {
  if (!texture) return 0.0f;
  return axis == 0 ? texture->width() * uvRect.width : texture->height() * uvRect.height;
}

}  // namespace engine
