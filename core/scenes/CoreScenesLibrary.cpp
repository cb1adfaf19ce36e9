/*
 * Makes the scene-change and loading components known to the engine, once per process. The hub,
 * render and UI libraries are registered first, then this library's own types.
 */
#include "core/scenes/CoreScenesLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/FadeEffect.h"
#include "core/scenes/Loading.h"
#include "core/scenes/LoadingAnimate.h"
#include "core/scenes/MultiScene.h"
#include "core/scenes/SceneLoading.h"
#include "core/scenes/SceneLoadingList.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiLibrary.h"

void RegisterCoreScenesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterType<ChangeScene>();
    engine::RegisterType<FadeEffect>();
    engine::RegisterType<Loading>();
    engine::RegisterType<LoadingAnimate>();
    engine::RegisterType<MultiScene>();
    engine::RegisterType<SceneLoading>();
    engine::RegisterType<SceneLoadingList>();
    // These strings are static and outlive the objects that set them. The reset empties them, so a
    // new run does not start with scene names from the previous one.
    engine::Runtime::AddStaticReset([] {
      Loading::loadName.clear();
      ChangeScene::lastSceneName.clear();
      FadeEffect::LastSceneName.clear();
    });
  });
}
