/*
 * Registers the interface and render libraries and then the local network's view, under a once
 * flag that also makes concurrent callers wait.
 */
#include "engine/ads/AdsLibrary.h"

#include <mutex>

#include "engine/ads/LocalAdNetworkView.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "engine/ui/UiLibrary.h"

namespace engine {

void RegisterAdsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiLibrary();
    RegisterRenderLibrary();
    RegisterType<LocalAdNetworkView>();
  });
}

}  // namespace engine
