#pragma once
// Toggles that share a group are exclusive: turning one on turns the others off. Unless switching off is allowed,
// a click does not turn the last one off.
#include <vector>

#include "engine/object/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
  ENGINE_TYPE(ToggleGroup, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  bool allowSwitchOff = false;

  // The live, enabled toggles whose group is this one.
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Called by a toggle that turned on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
};

}  // namespace engine
