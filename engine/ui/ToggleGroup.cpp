/*
 * Keeps no member list: Toggles searches for active toggles whose group field points here, so
 * membership follows that field. Switching members off goes back through their own setters, which
 * consult allowSwitchOff and the count of active toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/object/Find.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Reflect(TypeInfo& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : FindObjectsOfType<Toggle>())
    if (t->group.Get() == this && t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool keep = allowSwitchOff;
  // The last active toggle refuses to switch off while this is false, so it is raised for the loop
  // and restored afterwards.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // By handle: a callback may destroy other toggles.
  std::vector<Ref<Toggle>> others;
  for (Toggle* t : Toggles())
    if (t != toggle) others.emplace_back(t);
  for (auto& ref : others) {
    Toggle* t = ref.Get();
    if (!t) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

}  // namespace engine
