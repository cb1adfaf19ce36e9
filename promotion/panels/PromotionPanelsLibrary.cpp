/*
 * Registers the libraries the panels build on, then the three panel types, and adds a static reset
 * that empties the house-advert panel's instance reference. The once flag makes repeated and
 * concurrent calls harmless: late callers wait until the first has finished.
 */
#include "promotion/panels/PromotionPanelsLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "promotion/PromotionLibrary.h"
#include "promotion/panels/InterstitalHouseAdPanel.h"
#include "promotion/panels/InterstitalHouseAdPanelButton.h"
#include "promotion/panels/VorbelDemo.h"
#include "services/ServicesLibrary.h"

void RegisterPromotionPanelsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterPromotionLibrary();
    RegisterServicesLibrary();
    engine::RegisterType<InterstitalHouseAdPanel>();
    engine::RegisterType<InterstitalHouseAdPanelButton>();
    engine::RegisterType<Vorbel::VorbelDemo>();
    engine::Runtime::AddStaticReset(&InterstitalHouseAdPanel::ResetStatics);
  });
}
