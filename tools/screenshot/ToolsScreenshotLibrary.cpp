/*
 * Registers the screenshot components and their static resets in one pass that runs once per
 * process, however many callers there are. The libraries they build on go first, then the
 * component types, then the reset functions. A component added to this library needs its own line
 * in the list.
 */
#include "tools/screenshot/ToolsScreenshotLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiLibrary.h"
#include "tools/screenshot/MobileScreenshotAutoShow.h"
#include "tools/screenshot/MobileScreenshotBrowerButton.h"
#include "tools/screenshot/MobileScreenshotCaptureButton.h"
#include "tools/screenshot/MobileScreenshotDemo.h"
#include "tools/screenshot/MobileScreenshotElement.h"
#include "tools/screenshot/MobileScreenshotManager.h"
#include "tools/screenshot/MobileScreenshotScrollRect.h"
#include "tools/screenshot/MobileScreenshotScrollView.h"
#include "tools/screenshot/TextureUtility.h"

void RegisterToolsScreenshotLibrary() {
  static std::once_flag once;
  // Callers on other threads wait here until the running pass is done, so each returns with the
  // types in place. If the pass throws, the flag stays unset and the next call starts it again
  // from the top.
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterType<TextureUtility>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotManager>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotScrollView>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotElement>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotScrollRect>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotAutoShow>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotBrowerButton>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotDemo>();
    engine::RegisterType<MobileScreenshot::MobileScreenshotCaptureButton>();
    // These sit inside the once block too, so a repeated call can't add the same reset twice.
    engine::Runtime::AddStaticReset(&MobileScreenshot::MobileScreenshotManager::ResetStatics);
    engine::Runtime::AddStaticReset(&MobileScreenshot::MobileScreenshotBrowerButton::ResetStatics);
  });
}
