/*
 * Switches the driving control layout through the stored preference and not directly. A click on a
 * layout button stores the chosen type and posts "FreashCtrl"; FreashCtrl then reads the type back
 * and switches the objects of the matching ControlTypeItem on and those of the other items off.
 * ControlTypeTutorial changes the layout through the same static SetControlType. CtrlChoose stands
 * apart, with its own integer preference and a row of tick marks.
 */
#include "hud/ingame/ControlTypes.h"

#include <algorithm>

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"
#include "engine/ui/Button.h"
#include "ui/widget/UpperLinks.h"

void ControlTypes::Reflect(engine::TypeInfo& t) {
  t.Field("vehicleTypeKeyWord", &ControlTypes::vehicleTypeKeyWord);
  t.Field("nowType", &ControlTypes::nowType);
  t.Field("switchToNextType", &ControlTypes::switchToNextType);
  t.Field("controlButtons", &ControlTypes::controlButtons);
  t.Method("FreashCtrl", &ControlTypes::FreashCtrl);
}

// A stored text that names no Type logs an error and falls back to Buttons, so a bad preference
// still gives a usable layout.
ControlTypes::Type ControlTypes::ParseControlType(const std::string& name) {
  if (auto type = engine::EnumParse<Type>(name)) return *type;
  engine::Log::Error("Get Control Type Error:" + name + " is not a control type");
  return Type::Buttons;
}

ControlTypes::Type ControlTypes::GetControlType(const std::string& keyWord, Type defaultType) {
  // The key is the keyword followed by "ControlType": for "Truck" it is "TruckControlType".
  // Reading also overwrites nowControlType, which every panel shares, so it holds the type of the
  // last keyword asked for or saved.
  nowControlType =
      ParseControlType(engine::Preferences::GetString(keyWord + typePrefsKey, engine::EnumName(defaultType)));
  return nowControlType;
}

void ControlTypes::SaveControlType(const std::string& keyWord, Type controlType) {
  nowControlType = controlType;
  engine::Preferences::SetString(keyWord + typePrefsKey, engine::EnumName(controlType));
}

void ControlTypes::SetControlType(const std::string& keyWord, Type targetType) {
  SaveControlType(keyWord, targetType);
  PostFreashCtrl();
}

void ControlTypes::PostFreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(nullptr, "FreashCtrl"); }

void ControlTypes::Start() {
  // The observer is added before the post, so this panel is among those told and applies its
  // stored layout at its first frame.
  AddButtonClickEvent();
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreashCtrl");
  PostFreashCtrl();
}

// The current nowType serves as the default, so a panel whose keyword has nothing stored keeps the
// layout it was set up with.
void ControlTypes::FreashCtrl() { ChangeCtrl(GetControlType(vehicleTypeKeyWord, nowType)); }

void ControlTypes::ChangeCtrl(ControlTypeItem* evt) {
  // Toggles nothing itself: the objects change when the posted "FreashCtrl" leads back to the
  // private overload.
  if (evt) SetControlType(vehicleTypeKeyWord, evt->controlType);
}

void ControlTypes::ChangeCtrl(Type targetType) {
  showItems.clear();
  hideItems.clear();
  for (const auto& ref : controlButtons) {
    const ControlTypeItem* item = ref.Get();
    if (!item) continue;
    // The chosen item is taken as it stands and the others the opposite way round. With Tilt
    // chosen, the Tilt item's showStateItems are shown, while the Buttons item's showStateItems
    // are hidden and its hideStateItems shown.
    const bool chosen = item->controlType == targetType;
    auto& forShow = chosen ? showItems : hideItems;
    forShow.insert(forShow.end(), item->showStateItems.begin(), item->showStateItems.end());
    auto& forHide = chosen ? hideItems : showItems;
    forHide.insert(forHide.end(), item->hideStateItems.begin(), item->hideStateItems.end());
  }
  // An object to show and to hide ends up shown.
  for (const auto& shown : showItems)
    if (auto it = std::find(hideItems.begin(), hideItems.end(), shown); it != hideItems.end()) hideItems.erase(it);
  // Hiding comes before showing. The loop above removes one entry per shown object, so an object
  // listed more than once in hideItems can remain there, and it still ends up active.
  ToggleOjectActive(hideItems, false);
  ToggleOjectActive(showItems, true);
  nowType = targetType;
}

void ControlTypes::AddButtonClickEvent() {
  const size_t n = controlButtons.size();
  for (size_t k = 0; k < n; ++k) {
    ControlTypeItem* item = controlButtons[k].Get();
    auto* button = item ? item->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    // With switchToNextType a button leads to its neighbour and the last wraps to the first: of
    // three, index 2 gives (2 + 1) % 3 = 0. The target is fixed here, so a later change of
    // controlButtons does not rewire the listeners.
    engine::Ref<ControlTypeItem> target = switchToNextType ? controlButtons[(k + 1) % n] : controlButtons[k];
    button->onClick.AddListener([self = engine::Ref<ControlTypes>(this), target] {
      if (self) self->ChangeCtrl(target.Get());
    });
  }
}

// The order found here is the order that switchToNextType steps through.
void ControlTypes::GetControlTypeItems() {
  controlButtons.clear();
  for (ControlTypeItem* item : gameObject()->GetComponentsInChildren<ControlTypeItem>(true))
    if (item->gameObject()->activeSelf()) controlButtons.emplace_back(item);
}

void ControlTypeItem::Reflect(engine::TypeInfo& t) {
  t.Field("controlType", &ControlTypeItem::controlType);
  t.Field("showStateItems", &ControlTypeItem::showStateItems);
  t.Field("hideStateItems", &ControlTypeItem::hideStateItems);
}

void ControlTypeTutorial::Reflect(engine::TypeInfo& t) {
  t.Field("vehicleTypeKeyWord", &ControlTypeTutorial::vehicleTypeKeyWord);
  t.Field("targetType", &ControlTypeTutorial::targetType);
}

void ControlTypeTutorial::OnEnable() {
  // The earlier type must be read before the next line overwrites it. With nothing stored it is
  // Buttons, which OnDisable then stores outright.
  oldType = ControlTypes::GetControlType(vehicleTypeKeyWord, ControlTypes::Type::Buttons);
  ControlTypes::SetControlType(vehicleTypeKeyWord, targetType);
}

void ControlTypeTutorial::OnDisable() { ControlTypes::SetControlType(vehicleTypeKeyWord, oldType); }

void CtrlChoose::Reflect(engine::TypeInfo& t) {
  t.Field("yess", &CtrlChoose::yess);
  t.Method("Choose1", &CtrlChoose::Choose1);
  t.Method("Choose2", &CtrlChoose::Choose2);
  t.Method("Choose3", &CtrlChoose::Choose3);
}

void CtrlChoose::Start() {
  nowChoose = engine::Preferences::GetInt(kPrefKey, 0);
  Refresh();
}

void CtrlChoose::Choose(int index) {
  nowChoose = index;
  engine::Preferences::SetInt(kPrefKey, index);
  Refresh();
}

void CtrlChoose::Refresh() {
  // All ticks are cleared first, so an index outside the list, such as 3 with three marks, leaves
  // none showing and logs an error.
  ToggleOjectActive(yess, false);
  if (nowChoose < 0 || nowChoose >= static_cast<int>(yess.size())) {
    engine::Log::Error("CtrlType " + std::to_string(nowChoose) + " has no tick mark", name());
    return;
  }
  ToggleOjectActive(yess[static_cast<size_t>(nowChoose)].Get(), true);
}
