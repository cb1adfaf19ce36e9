/*
 * Registers the hub's component types and per-game statics with the engine, after the data,
 * utility and sound libraries. A once flag guards the body, so repeated calls do nothing.
 */
#include "core/hub/CoreHubLibrary.h"

#include <mutex>

#include "core/data/CoreDataLibrary.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/SDKComponent.h"
#include "core/hub/TimeFreezer.h"
#include "core/hub/TimeManager.h"
#include "core/util/CoreUtilLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundLibrary.h"

void RegisterCoreHubLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreDataLibrary();
    RegisterCoreUtilLibrary();
    engine::RegisterSoundLibrary();
    engine::RegisterType<Main>();
    Main::RegisterPerGameStatics();
    ModeInfo::RegisterPerGameStatics();
    NotificationCenter::RegisterPerGameStatics();
    engine::RegisterType<ModeInfo>();
    engine::RegisterType<NotificationCenter>();
    engine::RegisterType<SDKComponent>();
    engine::RegisterType<TimeFreezer>();
    engine::RegisterType<TimeManager>();
    // A plain static outlives a game run within the process, so a registered reset sets the flag
    // back to true.
    engine::Runtime::AddStaticReset([] { TimeManager::dontDestroyOnLoad = true; });
  });
}
