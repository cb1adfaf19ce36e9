/*
 * Each frame, turns the input state into UI pointer events, text and editing keys. Touches go
 * first; the mouse follows only when neither this frame nor the last had a touch. It reads
 * InputSystem directly, so an overlay hold does not hide the pointer from the UI.
 */
#include "engine/input/ui/UiInputForwarder.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiInputForwarder::UiInputForwarder(Runtime& runtime) : runtime_(runtime) {
  runtime.System<InputSystem>();
  runtime.System<EventSystem>();
}

void UiInputForwarder::Install(Runtime& runtime) { runtime.System<UiInputForwarder>(); }

void UiInputForwarder::BeginFrame() {
  InputSystem& in = runtime_.System<InputSystem>();
  EventSystem& ui = runtime_.System<EventSystem>();
  // Button b travels as pointer -1 - b: left is -1, right -2, middle -3.
  auto send = [&](int id, PointerInput::Phase phase, Vector2 at, Vector2 scroll = {}) {
    PointerInput p;
    p.pointerId = id;
    p.phase = phase;
    p.position = at;
    p.scrollDelta = scroll;
    ui.ProcessPointer(p);
  };

  const bool touching = in.touchCount() > 0;
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::Began: send(t.fingerId, PointerInput::Phase::Down, t.position); break;
      case TouchPhase::Moved: send(t.fingerId, PointerInput::Phase::Move, t.position); break;
      case TouchPhase::Ended: send(t.fingerId, PointerInput::Phase::Up, t.position); break;
      case TouchPhase::Canceled: send(t.fingerId, PointerInput::Phase::Cancel, t.position); break;
      case TouchPhase::Stationary: break;
    }
  }
  // A touch that ended last frame may still bring its mouse echo this frame.
  if (!touching && !touchedLastFrame_) {
    const Vector2 at = in.mousePosition();
    // Downs go before moves and ups, so a button pressed and released within one frame still
    // reaches the UI as a press followed by a release.
    for (int b = 0; b < 3; ++b)
      if (in.GetMouseButtonDown(b)) send(-1 - b, PointerInput::Phase::Down, at);
    if (in.mouseDelta().SqrMagnitude() > 0)
      for (int b = 0; b < 3; ++b)
        if (in.GetMouseButton(b) || b == 0) send(-1 - b, PointerInput::Phase::Move, at);
    for (int b = 0; b < 3; ++b)
      if (in.GetMouseButtonUp(b)) send(-1 - b, PointerInput::Phase::Up, at);
    if (in.mouseScrollDelta().SqrMagnitude() > 0) send(-1, PointerInput::Phase::Scroll, at, in.mouseScrollDelta());
  }
  // Stored after the test above, which needs last frame's value.
  touchedLastFrame_ = touching;

  // Text goes before the keys, so "ab" and Return arriving in one frame are handed over in that
  // order.
  if (!in.inputString().empty()) ui.InjectText(in.inputString());
  if (in.GetKeyDown(KeyCode::Backspace)) ui.InjectKey(InputField::Key::Backspace);
  if (in.GetKeyDown(KeyCode::Return)) ui.InjectKey(InputField::Key::Return);
  if (in.GetKeyDown(KeyCode::Escape)) ui.InjectKey(InputField::Key::Escape);
}

}  // namespace engine
