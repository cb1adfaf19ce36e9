/*
 * Gathers the registration of the engine's and the game's libraries into one ordered sequence, so
 * that the game and the scene tools start with the same set of types. It must run before a scene
 * file is loaded, because those files refer to types by name. Engine libraries come first, then
 * the game's own, from core up to tools.
 */
#include "app/GameLibraries.h"

#include "core/city/CoreCityLibrary.h"
#include "core/hub/CoreHubLibrary.h"
#include "core/layout/CoreLayoutLibrary.h"
#include "core/scenes/CoreScenesLibrary.h"
#include "core/util/CoreUtilLibrary.h"
#include "engine/anim/AnimLibrary.h"
#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/render/canvas/RenderCanvasLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "hud/ingame/HudIngameLibrary.h"
#include "hud/panels/HudPanelsLibrary.h"
#include "hud/rewardfly/HudRewardflyLibrary.h"
#include "menus/MenusLibrary.h"
#include "missions/MissionsLibrary.h"
#include "promotion/panels/PromotionPanelsLibrary.h"
#include "rewards/RewardsLibrary.h"
#include "tools/editor/ToolsEditorLibrary.h"
#include "tools/screenshot/ToolsScreenshotLibrary.h"
#include "tools/splines/ToolsSplinesLibrary.h"
#include "tools/utilities/ToolsUtilitiesLibrary.h"
#include "ui/GameUiLibrary.h"
#include "vehicles/characters/VehiclesCharactersLibrary.h"
#include "vehicles/joints/VehiclesJointsLibrary.h"

namespace worksite {

// A std::logic_error passes straight through and skips the remaining calls, leaving the set of
// types partial. Both programs print the message and exit with 1 rather than go on.
void RegisterGameLibraries() {
  // Each function runs those of the libraries it stands on first; this list names the tops, in layer order.
  engine::RegisterRenderCanvasLibrary();
  engine::RegisterCarPhysicsLibrary();
  engine::RegisterAnimLibrary();
  engine::RegisterSplineLibrary();
  RegisterCoreUtilLibrary();
  RegisterCoreHubLibrary();
  RegisterCoreScenesLibrary();
  RegisterCoreCityLibrary();
  RegisterCoreLayoutLibrary();
  RegisterGameUiLibrary();
  RegisterHudRewardflyLibrary();
  RegisterHudPanelsLibrary();
  RegisterHudIngameLibrary();
  RegisterVehiclesJointsLibrary();
  RegisterVehiclesCharactersLibrary();
  RegisterMissionsLibrary();
  RegisterRewardsLibrary();
  RegisterMenusLibrary();
  RegisterPromotionPanelsLibrary();
  RegisterToolsUtilitiesLibrary();
  RegisterToolsScreenshotLibrary();
  RegisterToolsEditorLibrary();
  // A new library needs a call in this list unless one already named here runs it; otherwise scene
  // files cannot name its types.
  RegisterToolsSplinesLibrary();
}

}  // namespace worksite
