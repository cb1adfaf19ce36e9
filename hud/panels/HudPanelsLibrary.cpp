/*
 * Registers this library's component types with the engine and connects its shared state to the
 * runtime. Registration runs once per process however often it is called; the libraries it builds
 * on go first, then the types, with the hooks for the top bar and for resetting statics near the
 * end. A new panel type needs its own RegisterType line here to join the set.
 */
#include "hud/panels/HudPanelsLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "hud/panels/AudioManagerPlaySound.h"
#include "hud/panels/BGMStayCtrl.h"
#include "hud/panels/ButtonSoundOnClick.h"
#include "hud/panels/BuyCashButton.h"
#include "hud/panels/ChangeText.h"
#include "hud/panels/ChangeTips.h"
#include "hud/panels/DailyBtn.h"
#include "hud/panels/DailyPanelW.h"
#include "hud/panels/DailyW.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/ItemsTipW.h"
#include "hud/panels/ModeScelectSceneNowPanel.h"
#include "hud/panels/SceneSoundPlay.h"
#include "hud/panels/SetScreen.h"
#include "hud/panels/SettingBtn.h"
#include "hud/panels/SettingPanelW.h"
#include "hud/panels/ShopPanel.h"
#include "hud/panels/ShopW.h"
#include "hud/panels/SidePanelW.h"
#include "hud/panels/SoundOpenClose.h"
#include "hud/panels/FreeModeLockInfo.h"
#include "hud/panels/SoundSetting.h"
#include "hud/panels/SoundSetting_AudioSource.h"
#include "hud/panels/Tip.h"
#include "hud/panels/TopBarW.h"
#include "hud/panels/TopButtonsRedPointCheck.h"
#include "hud/panels/TopPanel.h"
#include "hud/panels/_DailyPanelW.h"
#include "hud/rewardfly/HudRewardflyLibrary.h"
#include "ui/GameUiLibrary.h"
#include "ui/widget/UpperLinks.h"

// Callers may come from several threads: call_once lets one run the body and makes the others wait
// until it has finished.
void RegisterHudPanelsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    RegisterGameUiLibrary();
    RegisterHudRewardflyLibrary();
    engine::RegisterType<SoundSetting>();
    engine::RegisterType<SoundSetting_AudioSource>();
    engine::RegisterType<SoundOpenClose>();
    engine::RegisterType<BGMStayCtrl>();
    engine::RegisterType<SceneSoundPlay>();
    engine::RegisterType<AudioManagerPlaySound>();
    engine::RegisterType<ButtonSoundOnClick>();
    engine::RegisterType<InfoWindowsCtrl>();
    engine::RegisterType<TopBarW>();
    engine::RegisterType<TopButtonsRedPointCheck>();
    engine::RegisterType<TopPanel>();
    engine::RegisterType<ModeScelectSceneNowPanel>();
    engine::RegisterType<ShopW>();
    engine::RegisterType<ShopPanel>();
    engine::RegisterType<BuyCashButton>();
    engine::RegisterType<SettingPanelW>();
    engine::RegisterType<SidePanelW>();
    engine::RegisterType<_DailyPanelW>();
    engine::RegisterType<DailyPanelW>();
    engine::RegisterType<DailyW>();
    engine::RegisterType<SettingBtn>();
    engine::RegisterType<DailyBtn>();
    engine::RegisterType<ChangeText>();
    engine::RegisterType<ChangeTips>();
    engine::RegisterType<Tip>();
    engine::RegisterType<SetScreen>();
    engine::RegisterType<ItemsTipW>();
    // UpperLinks gets a function, not a value, so each query asks TopBarW for its instance at that
    // moment. The bar may come and go after registration.
    UpperLinks::Get().topBarExists = [] { return TopBarW::Instance() != nullptr; };
    // These statics outlive a runtime, so without the reset a new one could start with a dialog,
    // top bar or panel reference left from the last.
    engine::Runtime::AddStaticReset([] {
      SoundSetting::ResetStatics();
      InfoWindowsCtrl::ForgetSington();
      TopBarW::ForgetInstance();
      ModeScelectSceneNowPanel::ForgetSington();
    });
    SoundSetting::RegisterPerGameStatics();
    engine::RegisterType<FreeModeLockInfo>();
  });
}
