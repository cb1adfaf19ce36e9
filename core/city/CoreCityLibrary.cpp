/*
 * Registers the city's component types with the engine, after the hub, render and sound libraries.
 * A once flag guards the whole body, so repeated calls do nothing and a concurrent caller waits
 * until the first has finished.
 */
#include "core/city/CoreCityLibrary.h"

#include <mutex>

#include "core/city/BatchScene.h"
#include "core/city/CameraCullByDistanceWithLayer.h"
#include "core/city/CityScene.h"
#include "core/city/LampCull.h"
#include "core/city/LightChange.h"
#include "core/city/LoadLightMap.h"
#include "core/city/SceneChanger.h"
#include "core/city/Snow.h"
#include "core/city/TwoCityScene.h"
#include "core/city/WeatherCtrl.h"
#include "core/city/weatherFollow.h"
#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/sound/SoundLibrary.h"

void RegisterCoreCityLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterSoundLibrary();
    engine::RegisterType<BatchScene>();
    engine::RegisterType<CameraCullByDistanceWithLayer>();
    engine::RegisterType<CityScene>();
    engine::RegisterType<LampCull>();
    engine::RegisterType<LightChange>();
    engine::RegisterType<LoadLightMap>();
    engine::RegisterType<SceneChanger>();
    engine::RegisterType<Snow>();
    engine::RegisterType<TwoCityScene>();
    engine::RegisterType<WeatherCtrl>();
    engine::RegisterType<weatherFollow>();
    // hasLoadCity is static and would keep true for the life of the process; this callback puts it
    // back to false so that a new run can load the city again.
    engine::Runtime::AddStaticReset([] { CityScene::hasLoadCity = false; });
  });
}
