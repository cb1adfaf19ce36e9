#pragma once
// The screenshot test scene's driver: buttons for each capture form and for clearing, a clock read-out, and the
// back key quits.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace MobileScreenshot {

class MobileScreenshotDemo : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Button> screenshotSingleCameraButton;
  engine::Ref<engine::Button> screenshotCameraListButton;
  engine::Ref<engine::Button> screenshotUIButton;
  std::vector<engine::Ref<engine::Camera>> cameraList;
  engine::Ref<engine::Text> timeText;

  void GetScreenshot();
  void GetScreenshotWithSingleCamera(int index);
  void GetScreenshotWithCameraList();
  void ClearAllScreenshots();
  void Update() override;
};

}  // namespace MobileScreenshot
