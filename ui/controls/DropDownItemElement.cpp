/*
 * Holds an on/off state and mirrors it in the tick image. SetIsOn and Toggle report through
 * toggleEvent, while SetToggleWithoutEvent changes the state silently, so a listener can correct
 * it without calling itself again.
 */
#include "ui/controls/DropDownItemElement.h"

#include "engine/object/GameObject.h"

void DropDownItemElement::Reflect(engine::TypeInfo& t) {
  t.Field("checkImage", &DropDownItemElement::checkImage)
      .Field("elementText", &DropDownItemElement::elementText)
      .Field("toggleEvent", &DropDownItemElement::toggleEvent)
      .Field("_isOn", &DropDownItemElement::_isOn);
  t.Method("Toggle", static_cast<void (DropDownItemElement::*)()>(&DropDownItemElement::Toggle));
}

std::string DropDownItemElement::text() const { return elementText ? elementText->text : std::string(); }

void DropDownItemElement::SetText(const std::string& value) {
  if (elementText) elementText->text = value;
  gameObject()->SetName(value);
}

engine::RectTransform* DropDownItemElement::elementRect() {
  if (!_elementRect) _elementRect = GetComponent<engine::RectTransform>();
  return _elementRect.Get();
}

engine::Vector2 DropDownItemElement::size() {
  auto* rect = elementRect();
  if (!rect) return {};
  const engine::Rect r = rect->rect();
  return {r.width, r.height};
}

void DropDownItemElement::SetIsOn(bool value) {
  // Setting the current state again raises no event.
  if (value != _isOn) ToggleWithEvents(value);
}

void DropDownItemElement::SetToggleWithoutEvent(bool targetFlag) {
  _isOn = targetFlag;
  ShowState();
}

void DropDownItemElement::ToggleWithEvents(bool state) {
  _isOn = state;
  // Invoked before the tick is drawn, because a listener may change _isOn: DropDownItem turns a
  // clicked entry back on, and ShowState then shows that final state.
  toggleEvent.Invoke();
  ShowState();
}

void DropDownItemElement::ShowState() {
  if (checkImage) checkImage->SetEnabled(_isOn);
}
