#pragma once
// What a pointer handler learns about the pointer: where it is and was pressed, how far it moved since the last
// event, whether a drag runs, and which objects it entered, pressed and drags.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CameraProjection.h"

namespace engine {

class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Component> camera;  // the canvas's camera; none for overlay canvases
  Vector2 screenPosition;
  Vector3 worldPosition;
  int depth = 0;  // draw position from the bottom
  bool isValid() const { return gameObject.Get() != nullptr; }
};

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  ENGINE_NESTED_ENUM(InputButton, Left, Right, Middle)

  // Mouse buttons are -1, -2, -3; touches count from 0.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;

  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  // The cameras of the canvases under the pointer now and at the press (null for overlay canvases).
  const CameraProjection* enterEventCamera() const;
  const CameraProjection* pressEventCamera() const;
};

}  // namespace engine
