#include "services/ServicesLibrary.h"

#include <mutex>

#include "engine/runtime/Runtime.h"
#include "services/SDKManager.h"

#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "services/RatemeLevelHandler.h"

void RegisterServicesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    engine::RegisterType<RatemeLevelHandler>();
    engine::Runtime::AddStaticReset([] { SDKManager::interstitialRequests = 0; });
  });
}
