/*
 * Sets up the widget library: first the libraries it builds on, then the loader for the widget
 * registry, the reset of static widget state, and last the component types. All of it runs inside
 * one call_once, so several entry points may ask for it in any order.
 */
#include "ui/widget/UiWidgetLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "core/scenes/CoreScenesLibrary.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiLibrary.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/MainBackButton.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/UITBtnTrigger.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetButton.h"
#include "ui/widget/WidgetConflictDetect.h"
#include "ui/widget/WidgetConflictTopBarW.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

void RegisterUiWidgetLibrary() {
  static std::once_flag once;
  // A second thread arriving here waits until the first has finished, so no caller returns to a
  // half-registered library.
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    RegisterCoreScenesLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterRenderLibrary();
    // WidgetManager::Database loads by this same type and name; changing one without the other
    // leaves the manager without a registry.
    engine::Resources::RegisterLoader<WidgetDatabase>("WidgetDatabase", {".json"}, &WidgetDatabase::LoadFile);
    // The stack cache outlives scenes, not games; the tween registry holds only this game's tweens.
    engine::Runtime::AddStaticReset([] {
      WidgetPopAndCacheButton::cacheWidgets.clear();
      UITween::ClearRegistry();
    });
    engine::RegisterType<UITween>();
    engine::RegisterType<UITweenList>();
    // Widget goes in ahead of WidgetConflictTopBarW, which derives from it.
    engine::RegisterType<Widget>();
    engine::RegisterType<CompositieWidget>();
    engine::RegisterType<ThreeStateButton>();
    engine::RegisterType<WidgetManager>();
    engine::RegisterType<WidgetButton>();
    engine::RegisterType<WidgetPopAndCacheButton>();
    engine::RegisterType<MainBackButton>();
    engine::RegisterType<UITBtnTrigger>();
    engine::RegisterType<WidgetConflictDetect>();
    engine::RegisterType<WidgetConflictTopBarW>();
  });
}
