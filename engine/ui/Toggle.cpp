/*
 * Clicks and both setters funnel into Set, which lets the group refuse to lose its last active
 * toggle, stores the value, switches group mates off, fades the graphic and raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Reflect(TypeInfo& t) {
  t.Field("isOn", &Toggle::isOn_);
  t.Field("graphic", &Toggle::graphic);
  t.Field("group", &Toggle::group);
  t.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
  ToggleGroup* g = group.Get();
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last toggle of a group that may not be empty stays on.
  if (!value && isOn_ && grouped && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
  if (isOn_ == value) return;
  // Stored before the group is told. Turning B on while A is on makes two active toggles, so A's
  // check against being the last one lets it switch off.
  isOn_ = value;
  if (isOn_ && grouped) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

}  // namespace engine
