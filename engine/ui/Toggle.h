#pragma once
// An on/off selectable: a click flips it; its graphic (the check mark) shows while on. In a group, turning one
// toggle on turns the others off.
#include "engine/object/AuthoredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
  ENGINE_TYPE(Toggle, Selectable)
 public:
  static void Reflect(TypeInfo& t);

  Ref<Graphic> graphic;
  // Toggles of one group are exclusive.
  Ref<ToggleGroup> group;
  AuthoredEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void ShowGraphic();
  void Set(bool value, bool notify);
  bool isOn_ = true;
};

}  // namespace engine
