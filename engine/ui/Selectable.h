/*
 * Declares the state that the controls share: flags set by pointer and selection events, the state
 * derived from them, and the settings that say how to show it. Derived controls that override the
 * handlers or OnEnable need to call the base version as well, or the flags and the shown state
 * fall out of step.
 */
#pragma once
// Base of the controls: the interactable flag (and the canvas groups above it), the pointer states normal,
// highlighted, pressed, selected and disabled, and how the target graphic shows them.
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
  ENGINE_TYPE(Selectable, Behaviour)
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  ENGINE_NESTED_ENUM(Transition, None, ColorTint, SpriteSwap)
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
  ENGINE_NESTED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

  static void Reflect(TypeInfo& t);

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // Read only with the SpriteSwap transition, and only when the target graphic is an Image.
  SpriteState spriteState;
  // If left empty, Awake fills it with a Graphic from the same object.
  Ref<Graphic> targetGraphic;

  // This control's own flag alone, without the canvas groups.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable here and in every canvas group above.
  bool IsInteractable() const;
  // Computed afresh at each call, so it can be ahead of what the graphic shows until ApplyState
  // next runs.
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  // Null when the target graphic is unset or is not an Image.
  Image* image() const;

  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Follows canvas-group changes.
  void Update() override;

 protected:
  void ApplyState();

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  // Has meaning only once shownOnce_ is true.
  SelectionState shown_ = SelectionState::Normal;
  bool shownOnce_ = false;
};

}  // namespace engine
