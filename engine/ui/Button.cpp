/*
 * Left clicks and calls from code both go through Press, which raises onClick only while active,
 * enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Reflect(TypeInfo& t) { t.Field("onClick", &Button::onClick); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Press();
}

}  // namespace engine
