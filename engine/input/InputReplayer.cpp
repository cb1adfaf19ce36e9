/*
 * Holds a time-ordered list of events and a cursor into it, and each frame hands the events that
 * have come due to the input system's Inject methods. Those only queue, so this must run before
 * the input system's own BeginFrame for the events to count in the same frame.
 */
#include "engine/input/InputReplayer.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputReplayer::InputReplayer(Runtime& runtime) : runtime_(runtime), input_(runtime.System<InputSystem>()) {}

bool InputReplayer::Start(Runtime& runtime, const std::filesystem::path& script, std::string& error) {
  auto events = InputScript::Load(script, error);
  if (!events) return false;
  runtime.System<InputReplayer>().Play(std::move(*events));
  return true;
}

void InputReplayer::Play(std::vector<InputEvent> events) {
  // Replaces whatever was still queued and starts again from the first event.
  events_ = std::move(events);
  next_ = 0;
}

void InputReplayer::BeginFrame() {
  const double now = runtime_.Clock().unscaledTime;
  // A little slack so an event at exactly a frame's time is not pushed to the next frame by rounding.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-6) Inject(events_[next_++]);
}

void InputReplayer::Inject(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key: input_.InjectKey(e.key, e.down); break;
    case InputEvent::Kind::Pointer:
      // A finger number sends the event to the touch screen; the button is then ignored.
      if (e.finger >= 0) {
        const TouchPhase phase = e.phase == InputEvent::Phase::Down ? TouchPhase::Began
                                 : e.phase == InputEvent::Phase::Up ? TouchPhase::Ended
                                                                    : TouchPhase::Moved;
        input_.InjectTouch(e.finger, e.position, phase);
      } else {
        // The move goes first so that a press or release happens at the event's position.
        input_.InjectMouseMove(e.position);
        if (e.phase != InputEvent::Phase::Move) input_.InjectMouseButton(e.button, e.phase == InputEvent::Phase::Down);
      }
      break;
    case InputEvent::Kind::Tilt: input_.InjectAcceleration(e.tilt); break;
    case InputEvent::Kind::Back: input_.InjectBack(); break;
    // Quitting goes to the runtime directly and bypasses the input queue.
    case InputEvent::Kind::Quit: runtime_.Quit(); break;
  }
}

}  // namespace engine
