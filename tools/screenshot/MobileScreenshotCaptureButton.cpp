/*
 * Hooks the Button on the same object to a full-screen capture by a click listener added in Start;
 * with no Button there, Capture still works for callers and passes the manager a null button.
 */
#include "tools/screenshot/MobileScreenshotCaptureButton.h"

#include "engine/object/TypeInfo.h"
#include "engine/ui/Button.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace MobileScreenshot {

void MobileScreenshotCaptureButton::Reflect(engine::TypeInfo& t) {
  t.Method("Capture", &MobileScreenshotCaptureButton::Capture);
}

void MobileScreenshotCaptureButton::Start() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { Capture(); });
}

void MobileScreenshotCaptureButton::Capture() {
  if (auto* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(GetComponent<engine::Button>(), nullptr);
}

}  // namespace MobileScreenshot
