/*
 * Publishes the three drag events by name to the type system, through which scene data can bind
 * handlers to them.
 */
#include "tools/screenshot/MobileScreenshotScrollRect.h"

#include "engine/object/TypeInfo.h"

namespace MobileScreenshot {

void MobileScreenshotScrollRect::Reflect(engine::TypeInfo& t) {
  t.Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent);
  t.Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent);
  t.Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
}

}  // namespace MobileScreenshot
