

/*
 * Registers the promotion component types with the engine, together with the libraries they are
 * registered alongside. The work sits in one guarded block that first calls the core hub, game UI
 * and video registrations, then registers this library's own types, and last adds the hooks that
 * reset its static state. Callers may invoke it repeatedly, since later calls fall through the
 * guard.
 */
#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/video/VideoLibrary.h"
#include "promotion/PromotionLibrary.h"
#include "promotion/game/AppInfos.h"
#include "promotion/game/MoreGameAnimation.h"
#include "promotion/game/MoreGameButton.h"
#include "promotion/game/MoreGameButton_G.h"
#include "promotion/game/MoreGames_ShowPanel.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/game/PromotVideoFit.h"
#include "promotion/game/PromotVideoPlayer.h"
#include "promotion/game/PromotVideoPlayerStates.h"
#include "promotion/game/PublisherInfos.h"
#include "promotion/library/PromotBanner.h"
#include "promotion/library/PromotCanvasOrientation.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/PromotFullScreenInterstital.h"
#include "promotion/library/PromotGeneralItem.h"
#include "promotion/library/PromotInterstital.h"
#include "promotion/library/PromotItem.h"
#include "promotion/library/PromotPlatForm.h"
#include "promotion/library/PromotVideo.h"
#include "promotion/library/VorbelManagers.h"
#include "promotion/lists/EmptyTouchAutoActionDeal.h"
#include "promotion/lists/PromotMoregames.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "ui/GameUiLibrary.h"
#include <mutex>

void RegisterPromotionLibrary() {
  static std::once_flag once;
  // `call_once` also covers calls from several threads: the others wait until the running
  // registration ends. If the block throws, the flag stays unset and the next call runs the whole
  // block again from its first line.
  std::call_once(once, [] {
    // The other libraries' registrations come before any type of this one, so their types are in
    // place when the lines below run.
    RegisterCoreHubLibrary();
    RegisterGameUiLibrary();
    engine::RegisterVideoLibrary();
    // Each component class needs its own line here, as registering one does not register others
    // declared in the same header. PromotScrollList and its two suffixed variants, for example,
    // are three separate entries.
    engine::RegisterType<Vorbel::VorbelManagers>();
    engine::RegisterType<Vorbel::PromotDetailFillItem>();
    engine::RegisterType<PromotMoreGamesList>();
    engine::RegisterType<Vorbel::PromotScrollList>();
    engine::RegisterType<Vorbel::PromotScrollList_PromotGames>();
    engine::RegisterType<Vorbel::PromotScrollList_UnPromotGames>();
    engine::RegisterType<Vorbel::PromotScrollListPageSelect>();
    engine::RegisterType<Vorbel::PromotScrollListPagePoint>();
    engine::RegisterType<EmptyTouchAutoActionDeal>();
    engine::RegisterType<Vorbel::PromotMoregameTapButton>();
    engine::RegisterType<Vorbel::PromotMoregames>();
    engine::RegisterType<MoreGameButton>();
    engine::RegisterType<PublisherInfos>();
    engine::RegisterType<AppInfos>();
    engine::RegisterType<Vorbel::PromotVideoPlayer>();
    engine::RegisterType<Vorbel::PromotVideoPlayerStates>();
    engine::RegisterType<Vorbel::PromotItem>();
    engine::RegisterType<Vorbel::PromotBanner>();
    engine::RegisterType<Vorbel::PromotInterstital>();
    engine::RegisterType<Vorbel::PromotFullScreenInterstital>();
    engine::RegisterType<Vorbel::PromotVideo>();
    engine::RegisterType<Vorbel::PromotItem_UnSpecialItem>();
    engine::RegisterType<Vorbel::PromotCanvasOrientation>();
    engine::RegisterType<Vorbel::PromotVideoAspectAdjust>();
    engine::RegisterType<MoreGameAnimation>();
    engine::RegisterType<MoreGameButton_G>();
    engine::RegisterType<MoreGames_ShowPanel>();
    // These hooks sit inside the guard too, so repeated calls do not add them again. They cover
    // state that belongs to classes rather than objects, such as the window reference, countdown
    // and cached readiness held by PromotMoreGamesList. A class that gains static state of this
    // kind needs a hook here as well.
    engine::Runtime::AddStaticReset(&Vorbel::VorbelManagers::ResetStatics);
    engine::Runtime::AddStaticReset(&Vorbel::PromotPlatForm::ResetStatics);
    engine::Runtime::AddStaticReset(&PromotMoreGamesList::ResetStatics);
  });
}
