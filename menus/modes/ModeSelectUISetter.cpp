/*
 * Shows the objects of the current mode and hides those of the others by asking each group's card
 * whether its mode is current. The first pass runs in Awake or in Start, depending on setInAwake,
 * and each "SetModeUI" notification repeats it.
 */
#include "menus/modes/ModeSelectUISetter.h"

#include "ui/widget/UpperLinks.h"

void ModeSelectUISetter::ModeItems::Reflect(engine::TypeInfo& t) {
  t.Field("modeType", &ModeItems::modeType).Field("initAction", &ModeItems::initAction).Field("items", &ModeItems::items);
}

void ModeSelectUISetter::Reflect(engine::TypeInfo& t) {
  t.Field("setInAwake", &ModeSelectUISetter::setInAwake).Field("modeItems", &ModeSelectUISetter::modeItems);
  t.Method("SetModeUI",
           static_cast<void (ModeSelectUISetter::*)(const NotificationCenter::Notification&)>(
               &ModeSelectUISetter::SetModeUI));
}

void ModeSelectUISetter::Awake() {
  if (setInAwake) SetModeUI();
}

// The bus is the scene's own, so each scene's setter observes it from its start.
void ModeSelectUISetter::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetModeUI");
  if (!setInAwake) SetModeUI();
}

void ModeSelectUISetter::SetModeUI() {
  flags.clear();
  for (const auto& group : modeItems) flags.push_back(group.IsCurrentMode());
  SetModeUI(flags, false);
}

// Missing flags count as off: one true flag for three groups shows only the first. With `all` set,
// each group is shown but no start-up event runs.
void ModeSelectUISetter::SetModeUI(const std::vector<bool>& groupFlags, bool all) {
  std::vector<engine::Ref<engine::GameObject>> show, hide;
  for (size_t i = 0; i < modeItems.size(); ++i) {
    const bool on = all || (i < groupFlags.size() && groupFlags[i]);
    AddTOItemList(show, hide, on, modeItems[i].items);
    // The event fires while the lists are still being gathered, before the group's objects are
    // switched on.
    if (!all && on) modeItems[i].InvokeInit();
  }
  // Hiding comes first, so an object listed in both a hidden and a shown group ends up active.
  ToggleOjectActive(hide, false);
  ToggleOjectActive(show, true);
}

void ModeSelectUISetter::AddTOItemList(std::vector<engine::Ref<engine::GameObject>>& show,
                                       std::vector<engine::Ref<engine::GameObject>>& hide, bool showFlag,
                                       const std::vector<engine::Ref<engine::GameObject>>& items) {
  AddItem(show, hide, showFlag, items);
}
