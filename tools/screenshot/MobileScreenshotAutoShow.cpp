/*
 * Runs the capture preview from showing to clean-up. ShowWithCheck opens it under a new serial
 * number, and Update holds the time scale and, in automatic mode, counts down and fades. Keeping
 * or discarding starts tweens whose last callback reaches FinishAnimation, which hides the panel
 * and restores the frame, mask and buttons to what Start recorded. showing_ and animating_ keep a
 * preview from being hidden twice or animated twice at once, and the serial number tells late
 * callbacks of an older preview from current ones.
 */
#include "tools/screenshot/MobileScreenshotAutoShow.h"

#include <algorithm>
#include <cmath>

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "tools/screenshot/MobileScreenshotBrowerButton.h"
#include "tools/screenshot/MobileScreenshotElement.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace MobileScreenshot {

namespace {
float Diagonal(const engine::RectTransform* rt) {
  if (!rt) return 0;
  const engine::Rect r = rt->rect();
  return std::sqrt(r.width * r.width + r.height * r.height);
}
engine::Vector3 WorldOf(const engine::RectTransform* rt) { return rt ? rt->transform()->position() : engine::Vector3{}; }
}  // namespace

void MobileScreenshotAutoShow::Reflect(engine::TypeInfo& t) {
  t.Field("enableAutoShow", &MobileScreenshotAutoShow::enableAutoShow);
  t.Field("autoHideShowDuration", &MobileScreenshotAutoShow::autoHideShowDuration);
  t.Field("showElement", &MobileScreenshotAutoShow::showElement);
  t.Field("hideTweenDuration", &MobileScreenshotAutoShow::hideTweenDuration);
  t.Field("canvasGroup", &MobileScreenshotAutoShow::canvasGroup);
  t.Field("delayShow", &MobileScreenshotAutoShow::delayShow);
  t.Field("autoHide", &MobileScreenshotAutoShow::autoHide);
  t.Field("setTimeScale", &MobileScreenshotAutoShow::setTimeScale);
  t.Field("browerButton", &MobileScreenshotAutoShow::browerButton);
  t.Field("maxAnimationLocalScale", &MobileScreenshotAutoShow::maxAnimationLocalScale);
  t.Field("animationRoot", &MobileScreenshotAutoShow::animationRoot);
  t.Field("animationHidePosition", &MobileScreenshotAutoShow::animationHidePosition);
  t.Field("animationSavePosition", &MobileScreenshotAutoShow::animationSavePosition);
  t.Field("animationSaveInitPosition", &MobileScreenshotAutoShow::animationSaveInitPosition);
  t.Field("buttons", &MobileScreenshotAutoShow::buttons);
  t.Field("bgMask", &MobileScreenshotAutoShow::bgMask);
  t.Field("saveAnimationDurationVector", &MobileScreenshotAutoShow::saveAnimationDurationVector);
  t.Field("saveAnimationRotationValueVector", &MobileScreenshotAutoShow::saveAnimationRotationValueVector);
  t.Field("saveMoveTweenType", &MobileScreenshotAutoShow::saveMoveTweenType);
  t.Method("SaveCurrentScreenshot", &MobileScreenshotAutoShow::SaveCurrentScreenshot);
  t.Method("DiscardCurrentScreenshot", &MobileScreenshotAutoShow::DiscardCurrentScreenshot);
  t.Method("Hide", &MobileScreenshotAutoShow::Hide);
  t.Method("AuthoringSetUp", &MobileScreenshotAutoShow::AuthoringSetUp);
}

void MobileScreenshotAutoShow::AuthoringSetUp() { gameObject()->SetName(GetType().Name()); }

bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotDataPtr& data) {
  if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
  if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
  // From here on, callbacks that captured the previous number count as stale.
  ++serial_;
  showing_ = true;
  animating_ = false;
  if (delayShow > 0) {
    engine::Ref<engine::GameObject> self = gameObject();
    const int serial = serial_;
    engine::Tween::DelayedCall(
        delayShow,
        [this, self, serial] {
          // Tested when the delay ends, as by then the object may be gone, the preview hidden or a
          // newer one shown. self must come first: the other two read members of this object.
          if (self && serial == serial_ && showing_) self->SetActive(true);
        },
        true)
        ->SetTarget(gameObject());
  } else {
    gameObject()->SetActive(true);
  }
  if (auto* group = canvasGroup.Get()) group->alpha = 1;
  if (auto* element = showElement.Get()) element->Load(data);
  intervalLeft = autoHideShowDuration;
  if (autoHide) {
    // Automatic mode waits twice as long: with the default 2, the picture stays for 4 seconds
    // before Update starts the keep animation. The buttons are hidden because no choice is
    // offered.
    intervalLeft = 2 * autoHideShowDuration;
    for (const auto& b : buttons)
      if (auto* go = b.Get()) go->SetActive(false);
  }
  return true;
}

// Records the resting layout that FinishAnimation puts back. The guard keeps a second call from
// recording a frame that is in the middle of an animation.
void MobileScreenshotAutoShow::Start() {
  if (recorded_) return;
  recorded_ = true;
  if (auto* frame = animationRoot.Get()) {
    initLocalPosition = frame->transform()->localPosition();
    initLocalScale = frame->transform()->localScale();
    if (autoHide) {
      // In automatic mode the frame rests at its parent's origin, whatever position the scene gave
      // it.
      initLocalPosition = {};
      frame->transform()->SetLocalPosition(initLocalPosition);
    }
  }
  if (auto* mask = bgMask.Get()) initBgMaskColor = mask->color;
}

void MobileScreenshotAutoShow::Update() {
  if (!showing_) return;
  // Set on each update, so a change made elsewhere while the preview is up does not last. HideNow
  // sets it back to 1.
  if (setTimeScale) TimeManager::scale(0);
  if (!autoHide) return;
  // Scaled time would stand still at time scale 0 and the countdown would not end.
  const float dt = engine::Time::unscaledDeltaTime();
  if (intervalLeft > 0) {
    intervalLeft -= dt;
    if (intervalLeft <= 0) Hide(false);
    return;
  }
  auto* group = canvasGroup.Get();
  if (!group) return;
  // Fades from 1 to 0 over hideTweenDuration: with 0.5, a frame of 0.01 s takes off 0.02. A frame
  // counts for at most 0.02 s, so one long frame cannot skip the fade, but low frame rates stretch
  // it.
  group->alpha -= (1 / hideTweenDuration) * std::clamp(dt, 0.0f, 0.02f);
  if (group->alpha <= 0) Hide(true);
}

// Closes the panel and releases the manager's screenshot lock. Both callers test showing_ first,
// so this happens once per preview. The time scale becomes 1, not the value it had before the
// preview.
void MobileScreenshotAutoShow::HideNow() {
  if (auto* group = canvasGroup.Get()) group->alpha = 0;
  showing_ = false;
  gameObject()->SetActive(false);
  if (setTimeScale) TimeManager::scale(1);
  if (auto* manager = MobileScreenshotManager::Instance()) manager->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::Hide(bool withoutTween) {
  if (withoutTween) {
    // animating_ is left as it is, so a keep animation still under way goes on to FinishAnimation
    // after the panel has gone.
    if (showing_) HideNow();
    return;
  }
  if (autoHide) {
    if (!animating_) BeginSaveAnimation();
  } else {
    intervalLeft = 0;
  }
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() {
  if (!animating_) BeginSaveAnimation();
}

void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
  // Once a keep or discard animation runs, its choice stands; a picture on its way to the gallery
  // cannot be deleted by a late press.
  if (animating_) return;
  auto* element = showElement.Get();
  if (element && !ScreenshotData::IsNullOrEmpty(element->data)) {
    engine::Files::Delete(element->data->path);  // already gone is no error
    engine::Log::Info("Screenshot discarded: " + element->data->shotFileName());
  }
  BeginHideAnimation(false);
}

float MobileScreenshotAutoShow::EndScale(float buttonDiagonal, float frameDiagonal) const {
  if (!(frameDiagonal > 0)) return maxAnimationLocalScale;
  // Makes the frame's diagonal twice the button's: 100 against 2000 gives 0.1, while 500 against
  // 2000 gives 0.5 and is cut to the default limit of 0.25. maxAnimationLocalScale must be at
  // least 0.01, because clamp needs its bounds in order.
  return std::clamp(2 * buttonDiagonal / frameDiagonal, 0.01f, maxAnimationLocalScale);
}

void MobileScreenshotAutoShow::BeginSaveAnimation() {
  animating_ = true;
  if (auto* element = showElement.Get(); element && !ScreenshotData::IsNullOrEmpty(element->data))
    engine::Log::Info("Screenshot kept: " + element->data->shotFileName());
  HideBgAndButtons();
  engine::RectTransform* frame = animationRoot.Get();
  const int serial = serial_;
  // With no frame to move, the end is reached at once, so the count and the unlocking still
  // happen.
  if (!frame) {
    FinishAnimation(true, serial);
    return;
  }
  const engine::Vector3 d = saveAnimationDurationVector, r = saveAnimationRotationValueVector;
  float s = maxAnimationLocalScale;
  // The flight ends at the gallery button if it is visible, otherwise at animationSavePosition,
  // and at the world origin if that is not set either.
  engine::Vector3 target = animationSavePosition ? WorldOf(animationSavePosition.Get()) : engine::Vector3{};
  auto* button = browerButton.Get();
  if (button && button->gameObject()->activeInHierarchy()) {
    engine::RectTransform* root = button->rootTransform.Get();
    s = EndScale(Diagonal(root), Diagonal(frame));
    target = root ? WorldOf(root) : button->transform()->position();
  }
  engine::Transform* tr = frame->transform();
  engine::TransformTween::Scale(tr, s, d.x)->SetIgnoreTimeScale(true);
  engine::TransformTween::LocalRotate(tr, {0, 0, r.x}, d.x, engine::RotateMode::LocalAxisAdd)->SetIgnoreTimeScale(true);
  engine::TransformTween::Move(tr, WorldOf(animationSaveInitPosition.Get()), d.x)->SetIgnoreTimeScale(true);
  // The first stage shrinks, tilts and moves the frame for d.x, then it rests for 0.2 s. With the
  // defaults the flight starts at 0.6 s and ends at 0.6 + 0.75 = 1.35 s.
  const float second = d.x + 0.2f;
  engine::TransformTween::Move(tr, target, d.z)->SetDelay(second)->SetEase(saveMoveTweenType)->SetIgnoreTimeScale(true);
  engine::TransformTween::Scale(tr, s / 8, d.z)->SetDelay(second)->SetEase(saveMoveTweenType)->SetIgnoreTimeScale(true);
  engine::TransformTween::LocalRotate(tr, {0, 0, r.y}, d.y, engine::RotateMode::LocalAxisAdd)
      ->SetDelay(second)
      ->SetEase(saveMoveTweenType)
      ->SetIgnoreTimeScale(true);
  // The callback holds a Ref and looks it up again, because this object may be destroyed before
  // the tween ends.
  engine::Ref<MobileScreenshotAutoShow> self = this;
  // The flight's turn has two parts: r.y during d.y, then r.z in the remaining d.z - d.y, by
  // default -45 degrees in 0.25 s and -405 in 0.5 s. This part ends together with the move, so it
  // carries the callback. d.z must be greater than d.y for the remainder to be positive.
  engine::TransformTween::LocalRotate(tr, {0, 0, r.z}, d.z - d.y, engine::RotateMode::LocalAxisAdd)
      ->SetDelay(second + d.y)
      ->SetEase(saveMoveTweenType)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([self, serial] {
        if (auto* me = self.Get()) me->FinishAnimation(true, serial);
      });
}

// saveFlag is only carried through to FinishAnimation, where true adds one to the gallery count.
// The slide takes half of autoHideShowDuration, 1 s by default.
void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
  animating_ = true;
  HideBgAndButtons();
  const int serial = serial_;
  engine::RectTransform* frame = animationRoot.Get();
  if (!frame) {
    FinishAnimation(saveFlag, serial);
    return;
  }
  engine::Ref<MobileScreenshotAutoShow> self = this;
  engine::TransformTween::Move(frame->transform(), WorldOf(animationHidePosition.Get()), autoHideShowDuration * 0.5f)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([self, saveFlag, serial] {
        if (auto* me = self.Get()) me->FinishAnimation(saveFlag, serial);
      });
}

void MobileScreenshotAutoShow::HideBgAndButtons() {
  if (auto* mask = bgMask.Get()) {
    engine::Ref<engine::Image> image = mask;
    engine::Color end = mask->color;
    end.a = 0;
    // The mask is the tween's target, which lets FinishAnimation stop this fade by killing the
    // tweens on the mask. It lasts a quarter of autoHideShowDuration, 0.5 s by default.
    engine::Tween::To<engine::Color>(
        mask, [image] { return image ? image->color : engine::Color{}; },
        [image](engine::Color c) {
          if (auto* m = image.Get()) m->color = c;
        },
        end, autoHideShowDuration * 0.25f)
        ->SetIgnoreTimeScale(true);
  }
  for (const auto& b : buttons)
    if (auto* go = b.Get()) go->SetActive(false);
}

// Uses the current number, so it ends whichever preview is the latest.
void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) { FinishAnimation(addElementFlag, serial_); }

void MobileScreenshotAutoShow::FinishAnimation(bool addElementFlag, int serial) {
  engine::Log::Info("EndShowAnimation");
  // Counted before the serial test: a kept picture counts even if a newer preview has taken over
  // the frame.
  if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
  // A newer preview owns the frame now; and one that faded out already has hidden and unlocked.
  if (serial != serial_) return;
  animating_ = false;
  if (showing_) HideNow();
  // Made ready for the next preview; in automatic mode ShowWithCheck turns them off again.
  for (const auto& b : buttons)
    if (auto* go = b.Get()) go->SetActive(true);
  if (auto* mask = bgMask.Get()) {
    // Killed first, or a fade still running would overwrite the restored color. The same goes for
    // the frame's tweens below.
    engine::Tween::Kill(mask);
    mask->color = initBgMaskColor;
  }
  // Until Start has run, the recorded position and scale are only defaults and must not be
  // applied.
  if (auto* frame = animationRoot.Get(); frame && recorded_) {
    engine::Tween::Kill(frame->transform());
    frame->transform()->SetLocalPosition(initLocalPosition);
    frame->transform()->SetLocalScale(initLocalScale);
    frame->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
}

}  // namespace MobileScreenshot
