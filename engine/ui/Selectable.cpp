/*
 * Works out which visual state a control is in from its pointer, selection and interactable flags,
 * and shows it on the target graphic. The event handlers change one flag and then call ApplyState,
 * which compares the result with the state last shown and touches the graphic only on a change.
 * Update repeats that check so that changes made elsewhere are noticed too.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Reflect(TypeInfo& t) {
  t.Field("interactable", &Selectable::interactable_);
  t.Field("transition", &Selectable::transition);
  t.Field("colors", &Selectable::colors);
  t.Field("spriteState", &Selectable::spriteState);
  t.Field("targetGraphic", &Selectable::targetGraphic);
}

// When the control is switched off while selected, the selection is cleared so that the event
// system does not keep pointing at a disabled control.
void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value) {
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
  }
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Combined(gameObject()).interactable; }

// The order of the tests is the priority. A control that is both held and hovered counts as
// pressed, and a selected one does not show the highlight while the pointer is over it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.Get()); }

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::ApplyState() {
  SelectionState s = currentSelectionState();
  // Without this test the per-frame call would restart the colour fade every time. It also means
  // that edited colours or sprites appear only at the next state change or enable.
  if (shownOnce_ && s == shown_) return;
  shown_ = s;
  shownOnce_ = true;
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  switch (transition) {
    case Transition::None: break;
    case Transition::ColorTint: {
      Color c = colors.normalColor;
      if (s == SelectionState::Highlighted) c = colors.highlightedColor;
      if (s == SelectionState::Pressed) c = colors.pressedColor;
      if (s == SelectionState::Selected) c = colors.selectedColor;
      if (s == SelectionState::Disabled) c = colors.disabledColor;
      g->CrossFadeColor(c * colors.colorMultiplier, colors.fadeDuration, true, true);
      break;
    }
    case Transition::SpriteSwap:
      if (Image* img = image()) {
        // Stays null for the normal state or an unset sprite, which removes the override.
        std::shared_ptr<UITexture> sprite;
        if (s == SelectionState::Highlighted) sprite = spriteState.highlightedSprite;
        if (s == SelectionState::Pressed) sprite = spriteState.pressedSprite;
        if (s == SelectionState::Selected) sprite = spriteState.selectedSprite;
        if (s == SelectionState::Disabled) sprite = spriteState.disabledSprite;
        img->overrideSprite = sprite;
      }
      break;
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the control is not interactable; the state still reads as disabled, because
  // that test comes first.
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ApplyState();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ApplyState();
}

void Selectable::Awake() {
  // A graphic that is already assigned wins; otherwise one on the same object is taken.
  if (!targetGraphic.Get()) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Forces the state to be applied again even if it equals the last one shown, because OnDisable
  // has undone its look.
  shownOnce_ = false;
  ApplyState();
}

void Selectable::OnDisable() {
  // The flags are dropped so that a control disabled while held or hovered does not come back in
  // that state.
  pointerDown_ = false;
  pointerInside_ = false;
  hasSelection_ = false;
  if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->tint = Color::White();
  if (Image* img = image(); img && transition == Transition::SpriteSwap) img->overrideSprite = nullptr;
}

void Selectable::Update() { ApplyState(); }

}  // namespace engine
