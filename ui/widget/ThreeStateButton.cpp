/*
 * Keeps two independent switches on the red point: SetChoosed enables or disables its image,
 * SetLight activates or deactivates its object, so it shows only when lit and not chosen. For the
 * rule-driven types Update recomputes the light each frame and overrides a manual SetLight; with
 * None or ForceOn the last call stands. The static overloads apply one flag to a whole group and
 * skip null entries.
 */
#include "ui/widget/ThreeStateButton.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/widget/UpperLinks.h"

void ThreeStateButton::Reflect(engine::TypeInfo& t) {
  t.Field("_button", &ThreeStateButton::_button)
      .Field("redPoint", &ThreeStateButton::redPoint)
      .Field("selectedObj", &ThreeStateButton::selectedObj)
      .Field("choosed", &ThreeStateButton::choosed)
      .Field("isRedPointOn", &ThreeStateButton::isRedPointOn)
      .Field("specialRedPointType", &ThreeStateButton::specialRedPointType)
      .Field("childStateButtons", &ThreeStateButton::childStateButtons);
  t.Method("SetChoosed", static_cast<void (ThreeStateButton::*)(bool)>(&ThreeStateButton::SetChoosed))
      .Method("SetLight", static_cast<void (ThreeStateButton::*)(bool)>(&ThreeStateButton::SetLight))
      .Method("Reset", &ThreeStateButton::Reset);
}

void ThreeStateButton::Start() {
  if (specialRedPointType == RedPointType::ForceOn) SetLight(true);
}

void ThreeStateButton::Update() {
  switch (specialRedPointType) {
    case RedPointType::CombineMenu:
      // An empty list gives false and turns the light off. The children's stored flags are read,
      // so a child that updates later in the frame counts from the next one.
      SetLight(std::any_of(childStateButtons.begin(), childStateButtons.end(),
                           [](const auto& b) { return b && b->isRedPointOn; }));
      break;
    case RedPointType::DailyLottery: SetLight(UpperLinks::IsLotteryAvailable()); break;
    case RedPointType::DailyBouns: SetLight(!UpperLinks::HasGotAdsReward()); break;
    case RedPointType::None:
    case RedPointType::ForceOn: break;
  }
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
  ToggleOjectActive(selectedObj.Get(), setChoosed);
  // Only the image is disabled, so a lit point comes back on unchoosing without another SetLight.
  if (redPoint) redPoint->SetEnabled(!setChoosed);
  choosed = setChoosed;
}

void ThreeStateButton::SetLight(bool isLight) {
  // Recorded even without a red point image, since a CombineMenu parent reads this flag.
  isRedPointOn = isLight;
  if (redPoint) ToggleOjectActive(redPoint->gameObject(), isLight);
}

void ThreeStateButton::SetChoosed(const std::vector<engine::Ref<ThreeStateButton>>& list, bool flag) {
  SetChoosed(flag, std::span<const engine::Ref<ThreeStateButton>>(list));
}
void ThreeStateButton::SetChoosed(bool flag, std::span<const engine::Ref<ThreeStateButton>> array) {
  for (const auto& b : array)
    if (b) b->SetChoosed(flag);
}
void ThreeStateButton::SetLight(const std::vector<engine::Ref<ThreeStateButton>>& list, bool flag) {
  SetLight(flag, std::span<const engine::Ref<ThreeStateButton>>(list));
}
void ThreeStateButton::SetLight(bool flag, std::span<const engine::Ref<ThreeStateButton>> array) {
  for (const auto& b : array)
    if (b) b->SetLight(flag);
}

void ThreeStateButton::Reset() {
  _button = GetComponent<engine::Button>();
  // A missing child leaves the existing reference in place.
  if (auto* t = transform()->Find("RedPoint")) redPoint = t->GetComponent<engine::Image>();
  if (auto* t = transform()->Find("SelectedImage")) selectedObj = t->gameObject();
}
