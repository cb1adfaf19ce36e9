#pragma once
// The window's events, pumped once per frame by the app before Runtime::Step: closing the window quits, a resize
// updates the screen size, clicks reach the overlay's buttons, focus changes reach the runtime (minimising pauses
// the application, restoring resumes it), and every event goes on to the input system.
// Without a window there is nothing to pump.
namespace engine {
class Runtime;
}

namespace engine::render {

void PumpEvents(Runtime& runtime);

}  // namespace engine::render
