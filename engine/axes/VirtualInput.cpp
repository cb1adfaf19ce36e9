/*
 * Stores axis values and button states set by name, and merges them with the engine's input when
 * read. A button keeps its held state plus the frame numbers of its last press and release, so the
 * down and up queries compare a number with the current frame and nothing needs resetting between
 * frames.
 */
#include "engine/axes/VirtualInput.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

VirtualInput* VirtualInput::Current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<VirtualInput>() : nullptr;
}

long long VirtualInput::Frame() const { return runtime_.Clock().frameCount; }

void VirtualInput::SetAxisPositive(std::string_view name) { SetAxis(name, 1); }
void VirtualInput::SetAxisNegative(std::string_view name) { SetAxis(name, -1); }
void VirtualInput::SetAxisZero(std::string_view name) { SetAxis(name, 0); }

void VirtualInput::SetAxis(std::string_view name, float value) {
  VirtualInput* v = Current();
  // Non-finite values are refused before clamping, so infinity leaves the axis as it was instead
  // of setting it to 1.
  if (!v || !std::isfinite(value)) return;
  v->axes_[std::string(name)] = Mathf::Clamp(value, -1.0f, 1.0f);
}

float VirtualInput::GetAxis(std::string_view name) {
  if (float own = Input::GetAxis(name); own != 0) return own;
  VirtualInput* v = Current();
  if (!v) return 0;
  auto it = v->axes_.find(std::string(name));
  return it == v->axes_.end() ? 0.0f : it->second;
}

bool VirtualInput::AxisExists(std::string_view name) {
  VirtualInput* v = Current();
  // Counts only names set here, including those set to 0; the engine's own axes are not consulted.
  return v && v->axes_.count(std::string(name)) > 0;
}

void VirtualInput::SetButtonDown(std::string_view name) {
  VirtualInput* v = Current();
  if (!v) return;
  Button& b = v->buttons_[std::string(name)];
  // Only the change from released to held stamps the frame. Pressed in frame 120 and set down
  // again in 121, the button keeps 120, so GetButtonDown is true in 120 alone.
  if (!b.held) b.downFrame = v->Frame();
  b.held = true;
}

void VirtualInput::SetButtonUp(std::string_view name) {
  VirtualInput* v = Current();
  if (!v) return;
  Button& b = v->buttons_[std::string(name)];
  // Releasing a button that is not held gives no release event. A press and release within one
  // frame leave both events readable in that frame, though the button is no longer held.
  if (b.held) b.upFrame = v->Frame();
  b.held = false;
}

bool VirtualInput::GetButton(std::string_view name) {
  if (Input::GetButton(name)) return true;
  VirtualInput* v = Current();
  if (!v) return false;
  auto it = v->buttons_.find(std::string(name));
  return it != v->buttons_.end() && it->second.held;
}

bool VirtualInput::GetButtonDown(std::string_view name) {
  // The two sources are not combined into one state: a key pressed while the on-screen button is
  // already held still reports a new press.
  if (Input::GetButtonDown(name)) return true;
  VirtualInput* v = Current();
  if (!v) return false;
  auto it = v->buttons_.find(std::string(name));
  return it != v->buttons_.end() && it->second.downFrame == v->Frame();
}

bool VirtualInput::GetButtonUp(std::string_view name) {
  if (Input::GetButtonUp(name)) return true;
  VirtualInput* v = Current();
  if (!v) return false;
  auto it = v->buttons_.find(std::string(name));
  return it != v->buttons_.end() && it->second.upFrame == v->Frame();
}

}  // namespace engine
