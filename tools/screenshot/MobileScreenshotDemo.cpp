/*
 * Drives the screenshot test scene by hand. Each capture method fetches the manager afresh and
 * passes along the button belonging to that form, which is disabled while the capture is under
 * way; when no manager can be had, the call does nothing. Update runs apart from this, refreshing
 * the clock and watching the back key.
 */
#include "tools/screenshot/MobileScreenshotDemo.h"

#include <cstdio>

#include "engine/input/Input.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace MobileScreenshot {

void MobileScreenshotDemo::Reflect(engine::TypeInfo& t) {
  t.Field("screenshotSingleCameraButton", &MobileScreenshotDemo::screenshotSingleCameraButton);
  t.Field("screenshotCameraListButton", &MobileScreenshotDemo::screenshotCameraListButton);
  t.Field("screenshotUIButton", &MobileScreenshotDemo::screenshotUIButton);
  t.Field("cameraList", &MobileScreenshotDemo::cameraList);
  t.Field("timeText", &MobileScreenshotDemo::timeText);
  t.Method("GetScreenshot", &MobileScreenshotDemo::GetScreenshot);
  t.Method("GetScreenshotWithSingleCamera", &MobileScreenshotDemo::GetScreenshotWithSingleCamera);
  t.Method("GetScreenshotWithCameraList", &MobileScreenshotDemo::GetScreenshotWithCameraList);
  t.Method("ClearAllScreenshots", &MobileScreenshotDemo::ClearAllScreenshots);
}

void MobileScreenshotDemo::GetScreenshot() {
  if (auto* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(screenshotUIButton.Get(), nullptr);
}

// An index outside cameraList becomes a null camera, for which the manager returns before taking
// its lock: with two cameras, index 2 takes no picture and leaves the button enabled.
void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
  auto* manager = MobileScreenshotManager::Instance();
  if (!manager) return;
  engine::Camera* camera =
      index >= 0 && index < static_cast<int>(cameraList.size()) ? cameraList[static_cast<size_t>(index)].Get() : nullptr;
  manager->GetScreenshot(camera, screenshotSingleCameraButton.Get());
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
  auto* manager = MobileScreenshotManager::Instance();
  if (!manager) return;
  std::vector<engine::Camera*> cameras;
  // Unset entries go along as null; the manager skips them while rendering.
  for (const auto& c : cameraList) cameras.push_back(c.Get());
  manager->GetScreenshot(cameras, screenshotCameraListButton.Get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
  if (auto* manager = MobileScreenshotManager::Instance()) manager->ClearAllScreenshots();
}

void MobileScreenshotDemo::Update() {
  if (auto* text = timeText.Get()) {
    const auto now = engine::Runtime::Current().GetDevice().LocalNow();
    char ms[8];
    // Three padded digits, so 7 ms reads 007 and this part keeps its width.
    std::snprintf(ms, sizeof ms, "%03d", now.millisecond);
    text->text = now.LongTimeString() + "  " + ms;
  }
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) engine::Runtime::Current().Quit();
}

}  // namespace MobileScreenshot
