/*
 * Compares the window's shape with the canvas's reference resolution and, when they differ, runs a
 * coroutine that reorders the resolution's sides, switches the two object sets and raises the
 * change event. OnEnable checks at once; Update repeats the check after a start delay. While
 * inChangeCanvasOrientation is set, Update neither checks nor switches objects. Separately, the
 * target config is applied to the device on enable and the old config on disable.
 */
#include "promotion/library/PromotCanvasOrientation.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotDetailFillItem.h"

namespace Vorbel {

using engine::ScreenOrientation;

namespace {
bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
std::string Name(ScreenOrientation o) { return std::string(engine::EnumName(o)); }
std::string Flag(bool b) { return b ? "True" : "False"; }
// Null when no runtime is current; SetDeviceToScreenOrientation then leaves without doing
// anything.
engine::Device* TheDevice() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? &runtime->GetDevice() : nullptr;
}
}  // namespace

void ScreenOrientationConfig::Reflect(engine::TypeInfo& t) {
  t.Field("tempName", &ScreenOrientationConfig::tempName);
  t.Field("orientation", &ScreenOrientationConfig::orientation);
  t.Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait);
  t.Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown);
  t.Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight);
  t.Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft);
}

std::string ScreenOrientationConfig::ToString() const {
  // The flags print as landscape left, landscape right, portrait, upside down, which is not their
  // order in the struct: "AutoRotation:False,False,True,False" allows upright portrait only.
  return tempName + " Config " + Name(orientation) + ":" + Flag(autorotateToLandscapeLeft) + "," +
         Flag(autorotateToLandscapeRight) + "," + Flag(autorotateToPortrait) + "," +
         Flag(autorotateToPortraitUpsideDown);
}

ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation orientation) {
  if (IsLandscape(orientation)) return ScreenOrientation::LandscapeLeft;
  if (IsPortrait(orientation)) return ScreenOrientation::Portrait;
  return orientation;
}

// The target's side needs at least one rotation flag, even when the orientation is fixed. With
// AutoRotation and only autorotateToPortrait on, Portrait passes and LandscapeLeft fails. A fixed
// LandscapeRight with autorotateToLandscapeLeft on accepts LandscapeLeft, because both clamp to
// the same side.
bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation target) const {
  if (IsLandscape(target) && !autorotateToLandscapeLeft && !autorotateToLandscapeRight) return false;
  if (IsPortrait(target) && !autorotateToPortrait && !autorotateToPortraitUpsideDown) return false;
  return orientation == ScreenOrientation::AutoRotation ||
         ClampScreenOrientationType(orientation) == ClampScreenOrientationType(target);
}

void PromotCanvasOrientation::Reflect(engine::TypeInfo& t) {
  t.Field("showDebugLog", &PromotCanvasOrientation::showDebugLog);
  t.Field("_canvasOrientationChangeEvent", &PromotCanvasOrientation::_canvasOrientationChangeEvent);
  t.Field("portraitStateItems", &PromotCanvasOrientation::portraitStateItems);
  t.Field("landscapeStateItems", &PromotCanvasOrientation::landscapeStateItems);
  t.Field("detectCanvasOrientation", &PromotCanvasOrientation::detectCanvasOrientation);
  t.Field("detectCanvasOrientationDelay", &PromotCanvasOrientation::detectCanvasOrientationDelay);
  t.Field("detectCanvasOrientationLeft", &PromotCanvasOrientation::detectCanvasOrientationLeft);
  t.Field("setDeviceOrientation", &PromotCanvasOrientation::setDeviceOrientation);
  // A scaler already set in this field is used as it is, and rootCanvasScaler does no parent
  // search.
  t.Field("_rootCanvasScaler", &PromotCanvasOrientation::_rootCanvasScaler);
  t.Field("oldScreenOrientation", &PromotCanvasOrientation::oldScreenOrientation);
  t.Field("targetScreenOrientation", &PromotCanvasOrientation::targetScreenOrientation);
  t.Method("ChangeDeviceToTargetScreenOrientation", &PromotCanvasOrientation::ChangeDeviceToTargetScreenOrientation);
  t.Method("ChangeDeviceBackToScreenOrientation", &PromotCanvasOrientation::ChangeDeviceBackToScreenOrientation);
  t.Method("TriggerOrientationChangeEvent", &PromotCanvasOrientation::TriggerOrientationChangeEvent);
}

// The desktop's rule: a window at least as high as wide is portrait.
ScreenOrientation PromotCanvasOrientation::screenOrientation() {
  return engine::Screen::height() >= engine::Screen::width() ? ScreenOrientation::Portrait
                                                             : ScreenOrientation::LandscapeLeft;
}

ScreenOrientation PromotCanvasOrientation::deviceOrientation() {
  // Agrees with screenOrientation for every window size, square included: at 800 by 800 the width
  // is not greater, so both say Portrait.
  return engine::Screen::width() > engine::Screen::height() ? ScreenOrientation::LandscapeLeft
                                                            : ScreenOrientation::Portrait;
}

engine::CanvasScaler* PromotCanvasOrientation::rootCanvasScaler() {
  // The root is stored to mark the search as done, so a window with no scaler above it does not
  // search its parents again on every Update. A later move under another canvas is not noticed
  // while these references hold.
  if (!_rootCanvasScaler && !_rootParentItem) {
    _rootCanvasScaler = engine::Ref<engine::CanvasScaler>(GetComponentInParent<engine::CanvasScaler>(true));
    _rootParentItem = engine::Ref<engine::Transform>(transform()->root());
  }
  return _rootCanvasScaler.Get();
}

ScreenOrientation PromotCanvasOrientation::canvasOrientation() {
  // A missing scaler reads as LandscapeLeft, which is why CheckCanvasOrientation and
  // SetScreenStateItems test for one first. A square resolution also counts as landscape, whereas
  // a square window counts as portrait.
  engine::CanvasScaler* scaler = rootCanvasScaler();
  return scaler && scaler->referenceResolution.x < scaler->referenceResolution.y ? ScreenOrientation::Portrait
                                                                                 : ScreenOrientation::LandscapeLeft;
}

void PromotCanvasOrientation::Diagnose(const std::string& message) const {
  if (showDebugLog) PromotDebug::Log(message, gameObject());
}

void PromotCanvasOrientation::OnEnable() {
  CheckCanvasOrientation();
  inChangeCanvasOrientation = false;
  // Each enable restarts the countdown, so the initial value of detectCanvasOrientationLeft does
  // not survive the first one. With the default delay of 1, Update starts checking after about a
  // second of unscaled time.
  detectCanvasOrientationLeft = detectCanvasOrientationDelay;
  Diagnose(" detect : " + Flag(detectCanvasOrientation) +
           ", delay : " + engine::Strings::ToString(detectCanvasOrientationLeft));
  SetDeviceToScreenOrientation(targetScreenOrientation);
}

void PromotCanvasOrientation::OnDisable() { SetDeviceToScreenOrientation(oldScreenOrientation); }

void PromotCanvasOrientation::Update() {
  if (detectCanvasOrientation && !inChangeCanvasOrientation && detectCanvasOrientationLeft <= 0) {
    CheckCanvasOrientation();
  } else if (showDebugLog) {
    // This branch tests showDebugLog itself so that the text is not built on every frame; Diagnose
    // could only drop it once built.
    Diagnose(" target : " + Name(screenOrientation()) +
             ", Canvas : " + (rootCanvasScaler() ? Name(canvasOrientation()) : std::string(" null Canvas")) +
             ", Device : " + Name(deviceOrientation()) +
             ", Delay Left" + engine::Strings::ToString(detectCanvasOrientationLeft) +
             ", inchangeing " + Flag(inChangeCanvasOrientation));
  }
  // The countdown stops just below zero: from 0.01 a frame of 0.016 leaves -0.006, which stays
  // there and keeps the check above open.
  if (detectCanvasOrientationLeft >= 0) detectCanvasOrientationLeft -= engine::Time::unscaledDeltaTime();
  // Repeated on every frame outside a change, so an object switched by other code is soon put back
  // in line with the orientation.
  if (!inChangeCanvasOrientation && (!portraitStateItems.empty() || !landscapeStateItems.empty()))
    SetScreenStateItems();
}

void PromotCanvasOrientation::CheckCanvasOrientation() {
  if (!rootCanvasScaler()) return;
  if (screenOrientation() != canvasOrientation()) {
    SetCanvasToOrientation(screenOrientation());
  } else if (showDebugLog) {
    Diagnose("CheckCanvasOrientation target : " + Name(screenOrientation()) + ", Canvas : " +
             Name(canvasOrientation()) + ", Device : " + Name(deviceOrientation()) + ", Delay Left" +
             engine::Strings::ToString(detectCanvasOrientationLeft) + ", inchangeing " +
             Flag(inChangeCanvasOrientation) + ", Time: " + engine::Strings::ToString(engine::Time::unscaledTime()) +
             " ");
  }
}

void PromotCanvasOrientation::SetCanvasToOrientation(ScreenOrientation target) {
  Diagnose(" target : " + Name(target) + ", Canvas : " + Name(canvasOrientation()) +
           ", Device : " + Name(deviceOrientation()));
  StartCoroutine(SetCanvasOrientation(target));
}

engine::Routine PromotCanvasOrientation::SetCanvasOrientation(ScreenOrientation target) {
  // These two values name no side to turn to. The event still fires, but the resolution, the
  // object sets and the guard flag stay untouched.
  if (target == ScreenOrientation::AutoRotation || target == ScreenOrientation::Unknown) {
    TriggerOrientationChangeEvent();
    PromotDebug::Log(" Ignore SetCanvasOrientation : " + Name(target), gameObject());
    co_return;
  }
  // Must be set before the first wait, or the next Update could start a second change while this
  // one is pending.
  inChangeCanvasOrientation = true;
  target = ScreenOrientationConfig::ClampScreenOrientationType(target);
  if (engine::CanvasScaler* scaler = rootCanvasScaler()) {
    const engine::Vector2 r = scaler->referenceResolution;
    // Sorting the sides instead of swapping them makes a repeat harmless: 1920 by 1080 becomes
    // 1080 by 1920 for portrait, and a second portrait request leaves it so.
    const float lo = std::min(r.x, r.y), hi = std::max(r.x, r.y);
    scaler->referenceResolution = target == ScreenOrientation::Portrait ? engine::Vector2{lo, hi}
                                                                        : engine::Vector2{hi, lo};
  }
  SetScreenStateItems(target);
  // Listeners are called only at the end of the frame, after both the resolution and the object
  // sets have changed.
  co_await engine::EndOfFrame{};
  TriggerOrientationChangeEvent();
  // The guard stays up for one more end of frame after the event, so Update holds off until then.
  co_await engine::EndOfFrame{};
  inChangeCanvasOrientation = false;
  Diagnose(" End SetCanvasOrientation : " + Name(target));
}

void PromotCanvasOrientation::SetScreenStateItems() {
  // The objects follow the canvas, not the window, so they do not switch ahead of the resolution.
  // The window's shape decides only when there is no scaler.
  SetScreenStateItems(rootCanvasScaler() ? canvasOrientation() : screenOrientation());
}

// Expects a clamped value, since it compares with Portrait and LandscapeLeft exactly;
// LandscapeRight would pass false for both sets. The coroutine clamps its target before calling,
// and canvasOrientation and screenOrientation return only those two.
void PromotCanvasOrientation::SetScreenStateItems(ScreenOrientation state) {
  PromotDetailFillItem::SetActive(portraitStateItems, state == ScreenOrientation::Portrait);
  PromotDetailFillItem::SetActive(landscapeStateItems, state == ScreenOrientation::LandscapeLeft);
}

void PromotCanvasOrientation::SetDeviceToScreenOrientation(const ScreenOrientationConfig& config) {
  engine::Device* device = TheDevice();
  if (!setDeviceOrientation || !rootCanvasScaler() || !device) return;
  if (config.orientation == ScreenOrientation::Unknown) return;
  Diagnose("SetDeviceToScreenOrientation " + config.ToString());
  const ScreenOrientation screen = screenOrientation();
  // A fixed LandscapeRight is not sent to a window that is already landscape, as both clamp to
  // LandscapeLeft. AutoRotation never equals a window shape, so it is always sent.
  if (ScreenOrientationConfig::ClampScreenOrientationType(config.orientation) != screen)
    device->SetOrientation(config.orientation);
  device->autorotateToPortrait = config.autorotateToPortrait;
  device->autorotateToPortraitUpsideDown = config.autorotateToPortraitUpsideDown;
  device->autorotateToLandscapeLeft = config.autorotateToLandscapeLeft;
  device->autorotateToLandscapeRight = config.autorotateToLandscapeRight;
  // What remains is auto-rotation whose flags rule out the window's present shape, such as
  // portrait-only flags on a landscape window. The device then has to be turned to the other side
  // explicitly.
  if (config.orientation != ScreenOrientation::AutoRotation || config.IsAvailableOrientation(screen)) return;
  ScreenOrientation forced;
  if (IsLandscape(screen)) {
    const ScreenOrientation held = deviceOrientation();
    forced = config.autorotateToPortraitUpsideDown && held == ScreenOrientation::PortraitUpsideDown
                 ? held
                 : ScreenOrientation::Portrait;
  } else {
    forced = config.autorotateToLandscapeRight && deviceOrientation() == ScreenOrientation::LandscapeRight
                 ? ScreenOrientation::LandscapeRight
                 : ScreenOrientation::LandscapeLeft;
  }
  // The order matters: the first call forces the turn, the second hands control back to
  // auto-rotation. Reversed, the device would stay fixed at the forced orientation.
  device->SetOrientation(forced);
  device->SetOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace Vorbel
