/*
 * Keeps the number of newly kept screenshots in the preferences, with a copy in a static, and
 * shows it on the gallery button as a text and a dot. The static functions change the count and
 * then refresh the button in _instance, which Start sets, so counting also works when no button is
 * present.
 */
#include "tools/screenshot/MobileScreenshotBrowerButton.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Preferences.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "tools/screenshot/MobileScreenshotManager.h"

namespace MobileScreenshot {

void MobileScreenshotBrowerButton::Reflect(engine::TypeInfo& t) {
  t.Field("dotFlag", &MobileScreenshotBrowerButton::dotFlag);
  t.Field("targetElementCountText", &MobileScreenshotBrowerButton::targetElementCountText);
  t.Field("rootTransform", &MobileScreenshotBrowerButton::rootTransform);
  t.Method("ShowScreenshotBrowser", &MobileScreenshotBrowerButton::OpenGallery);
  t.Method("ShowScreenshotBrowserWithIndex", &MobileScreenshotBrowerButton::OpenGalleryAtNewCount);
  t.Method("ClearElementCount", &MobileScreenshotBrowerButton::ClearCount);
}

// Clears only what is in memory; the stored count stays and Start reads it again.
void MobileScreenshotBrowerButton::ResetStatics() {
  _instance = {};
  elementCount_ = 0;
}

int MobileScreenshotBrowerButton::GetElementCount() { return engine::Preferences::GetInt(kElementCountKey, 0); }

void MobileScreenshotBrowerButton::SetElementCount(int count) { engine::Preferences::SetInt(kElementCountKey, count); }

void MobileScreenshotBrowerButton::FreshElementCount(int count) {
  // A negative count is stored as 0.
  elementCount_ = std::max(count, 0);
  SetElementCount(elementCount_);
  // The bool argument picks the member overload, which redraws; an int would call this static
  // function again.
  if (auto* button = _instance.Get()) button->FreshElementCount(false);
}

// From the stored count, so a scene without the button still adds to what earlier scenes kept.
void MobileScreenshotBrowerButton::AddElementCount(int count) { FreshElementCount(GetElementCount() + count); }

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
  if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
  const int index = GetElementCount();
  if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(index);
}

void MobileScreenshotBrowerButton::Start() {
  _instance = this;
  if (!rootTransform) rootTransform = GetComponent<engine::RectTransform>();
  // The listener captures nothing and calls a static function, so it does not depend on this
  // object's lifetime.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([] { ShowScreenshotBrowser(); });
  elementCount_ = GetElementCount();
  // On start the dot takes its size at once, without a tween.
  FreshElementCount(true);
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
  if (auto* text = targetElementCountText.Get()) text->text = std::to_string(elementCount_);
  engine::Transform* dot = dotFlag.Get();
  if (!dot) return;
  // Stops a running tween from fighting the new one over the scale. The dot may be left at an
  // in-between size, which the test further down sees as not full.
  engine::Tween::Kill(dot);
  if (elementCount_ <= 0) {
    if (withoutTween)
      dot->SetLocalScale(engine::Vector3::Zero());
    else
      engine::TransformTween::Scale(dot, 0.0f, 0.2f)->SetIgnoreTimeScale(true);
    return;
  }
  if (withoutTween) {
    dot->SetLocalScale(engine::Vector3::One());
  } else if (dot->localScale() != engine::Vector3::One()) {
    // A dot that is hidden or partly grown grows to full size, going slightly past it on the way.
    engine::TransformTween::Scale(dot, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack)->SetIgnoreTimeScale(true);
  } else {
    // A dot already at full size pulses instead: up to 1.2 and back, 0.2 s each way.
    engine::TransformTween::Scale(dot, 1.2f, 0.2f)->SetLoops(2, engine::LoopType::Yoyo)->SetIgnoreTimeScale(true);
  }
}

}  // namespace MobileScreenshot
