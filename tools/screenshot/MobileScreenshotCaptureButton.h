#pragma once
// A capture button of the menus: a full-screen screenshot through the scene's manager (made from its template on
// the first press), with this button disabled until the capture ends.
#include "engine/object/Component.h"

namespace MobileScreenshot {

class MobileScreenshotCaptureButton : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotCaptureButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void Start() override;
  void Capture();
};

}  // namespace MobileScreenshot
