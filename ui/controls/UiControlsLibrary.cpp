/*
 * Makes the control types of this folder known to the engine's type registry, together with the
 * widget library they build on. One function does it all, and however often or from whichever
 * thread it is called, the registrations run a single time.
 */
#include "ui/controls/UiControlsLibrary.h"

#include <mutex>

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "ui/controls/AnchorPositionAnimation.h"
#include "ui/controls/ButtonScaleTween.h"
#include "ui/controls/ButtonScaleTween_FlyReward.h"
#include "ui/controls/ColorAniamtion.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownItemElement.h"
#include "ui/controls/ImageSpriteSizeSetter.h"
#include "ui/controls/LevelListMaker.h"
#include "ui/controls/LoadingCircle.h"
#include "ui/controls/MaskMoving.h"
#include "ui/controls/ONOFF.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/PageSelectDragerTypes.h"
#include "ui/controls/ProcessBar.h"
#include "ui/controls/RotationAnimation.h"
#include "ui/controls/ScaleAnimation.h"
#include "ui/controls/ScrollRectAdjust.h"
#include "ui/controls/ScrollableText.h"
#include "ui/controls/ScrollbarAdjust.h"
#include "ui/controls/SelectType1.h"
#include "ui/controls/SpriteAnimation.h"
#include "ui/controls/SpriteAnimationData.h"
#include "ui/controls/TextAnimation.h"
#include "ui/controls/TextNumberChangeAnim.h"
#include "ui/controls/ToggleItem.h"
#include "ui/controls/TranformScaleTween.h"
#include "ui/controls/TweenSaver.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/controls/UIContrMover.h"
#include "ui/controls/UITween_OldVersion.h"
#include "ui/controls/UiAnimation.h"
#include "ui/widget/UiWidgetLibrary.h"

void RegisterUiControlsLibrary() {
  // The flag is shared by all callers. Threads arriving during the first run wait until it is
  // complete, so on return the types are registered for each of them. If a registration throws,
  // the flag stays unset and the next call starts again from the top.
  static std::once_flag once;
  std::call_once(once, [] {
    // Comes first, so the widget types are in place before the controls; UITween_OldVersion, for
    // one, adds a UITween to its object. It must not call back into this function, as re-entering
    // call_once on the same flag would deadlock.
    RegisterUiWidgetLibrary();
    // The list is kept by hand: a new control needs its header included above and a line here.
    engine::RegisterType<AnchorPositionAnimation>();
    engine::RegisterType<ColorAniamtion>();
    engine::RegisterType<DropDownItem>();
    engine::RegisterType<DropDownItemElement>();
    engine::RegisterType<ImageSpriteSizeSetter>();
    engine::RegisterType<LevelListMaker>();
    engine::RegisterType<ONOFF>();
    engine::RegisterType<PagePoint1>();
    engine::RegisterType<PageSelect>();
    engine::RegisterType<PageSelectDragerTypes>();
    engine::RegisterType<SelectType1>();
    engine::RegisterType<ProcessBar>();
    engine::RegisterType<RotationAnimation>();
    engine::RegisterType<ScaleAnimation>();
    engine::RegisterType<ScrollableText>();
    engine::RegisterType<SpriteAnimationData>();
    engine::RegisterType<SpriteAnimation>();
    engine::RegisterType<TextAnimation>();
    engine::RegisterType<TextNumberChangeAnim>();
    engine::RegisterType<ToggleItem>();
    engine::RegisterType<TwoStateButton>();
    engine::RegisterType<UiAnimation>();
    engine::RegisterType<ButtonScaleTween>();
    engine::RegisterType<ButtonScaleTween_FlyReward>();
    engine::RegisterType<TranformScaleTween>();
    engine::RegisterType<UIContrMover>();
    engine::RegisterType<MaskMoving>();
    engine::RegisterType<LoadingCircle>();
    // Registered alongside the newer UITween so that objects still carrying the old component can
    // be migrated.
    engine::RegisterType<UITween_OldVersion>();
    engine::RegisterType<TweenSaver>();
    engine::RegisterType<ScrollRectAdjust>();
    engine::RegisterType<ScrollbarAdjust>();
  });
}
