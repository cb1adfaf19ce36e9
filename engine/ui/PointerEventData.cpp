/*
 * Turns the camera stored with the current or the press raycast into its projection interface,
 * null when there is none.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

const CameraProjection* PointerEventData::enterEventCamera() const {
  return RectTransformUtility::Projection(pointerCurrentRaycast.camera.Get());
}

const CameraProjection* PointerEventData::pressEventCamera() const {
  return RectTransformUtility::Projection(pointerPressRaycast.camera.Get());
}

}  // namespace engine
