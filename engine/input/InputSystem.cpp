/*
 * Turns queued input events into a per-frame picture of keys, mouse, touches and controller. The
 * Inject methods only validate and append to `pending_`; BeginFrame clears last frame's edges,
 * applies the queue in order and then updates the smoothed axes, so reads stay the same from one
 * BeginFrame to the next. Held, down and up bits are kept apart for each device, and named axes
 * and buttons are derived from them through one static table.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// One queued change. `code` is the key, mouse button, finger, controller axis or controller
// button, depending on `kind`; `value` carries a position, scroll amount or acceleration, or a
// controller axis reading in x.
struct InputSystem::PendingEvent {
  enum class Kind { Key, MouseMove, MouseButton, Scroll, Touch, Acceleration, PadAxis, PadButton, Text } kind;
  int code = 0;
  bool down = false;
  Vector3 value;
  TouchPhase phase = TouchPhase::Began;
  std::string text;
};

// One of the engine's own axes. Keys move the value towards -1/0/+1 at `sensitivity` per second and back at
// `gravity`; with `snap`, pressing the opposite key starts from 0.
struct InputSystem::AxisDef {
  std::string_view name;
  // Either key of a pair works, for example an arrow or a letter; None leaves the slot empty.
  KeyCode negative, positive, altNegative, altPositive;
  int mouseButton;  // -1: none
  int padAxis;      // -1: none
  int padButton;    // -1: none
  int mouseAxis;    // -1: none, 0: x, 1: y
  // `dead` applies to the controller stick only. For a mouse axis `sensitivity` is a plain factor
  // on the motion, not a speed.
  float gravity, sensitivity, dead;
  bool snap;
};

namespace {

using K = KeyCode;
constexpr int kPadA = static_cast<int>(ControllerButton::A);
constexpr int kPadX = static_cast<int>(ControllerButton::X);
constexpr int kLeftX = static_cast<int>(ControllerAxis::LeftX);
constexpr int kLeftY = static_cast<int>(ControllerAxis::LeftY);

}  // namespace

// `axes_` runs parallel to the axis table: entry i holds the smoothed value of table row i.
InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
  size_t n = 0;
  Table(n);
  axes_.resize(n);
}

// Defined here because destroying the queue needs the full type of PendingEvent.
InputSystem::~InputSystem() = default;

void InputSystem::InjectKey(KeyCode key, bool down) {
  // Apply indexes the key bits without checking, so bad codes must be stopped here. A negative
  // code turns into a huge size_t and fails the same test.
  if (key == KeyCode::None || static_cast<size_t>(key) >= kKeys) return;
  pending_.push_back({PendingEvent::Kind::Key, static_cast<int>(key), down, {}, {}});
}

void InputSystem::InjectMouseMove(Vector2 position) {
  pending_.push_back({PendingEvent::Kind::MouseMove, 0, false, Vector3(position.x, position.y, 0), {}});
}

void InputSystem::InjectMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  pending_.push_back({PendingEvent::Kind::MouseButton, button, down, {}, {}});
}

void InputSystem::InjectScroll(Vector2 delta) {
  pending_.push_back({PendingEvent::Kind::Scroll, 0, false, Vector3(delta.x, delta.y, 0), {}});
}

// Any finger number is accepted, since touches are looked up by number and not used as an index.
void InputSystem::InjectTouch(int fingerId, Vector2 position, TouchPhase phase) {
  pending_.push_back({PendingEvent::Kind::Touch, fingerId, false, Vector3(position.x, position.y, 0), phase});
}

void InputSystem::InjectAcceleration(Vector3 acceleration) {
  // One NaN or infinite component drops the whole reading, and the previous one stays in force.
  if (!std::isfinite(acceleration.x) || !std::isfinite(acceleration.y) || !std::isfinite(acceleration.z)) return;
  pending_.push_back({PendingEvent::Kind::Acceleration, 0, false, acceleration, {}});
}

void InputSystem::InjectControllerAxis(ControllerAxis axis, float value) {
  // The range check protects the array index in Apply. A NaN would get through the clamp there, so
  // it is refused here.
  if (static_cast<size_t>(axis) >= static_cast<size_t>(ControllerAxis::Count) || !std::isfinite(value)) return;
  pending_.push_back({PendingEvent::Kind::PadAxis, static_cast<int>(axis), false, Vector3(value, 0, 0), {}});
}

void InputSystem::InjectControllerButton(ControllerButton button, bool down) {
  if (static_cast<size_t>(button) >= kButtons) return;
  pending_.push_back({PendingEvent::Kind::PadButton, static_cast<int>(button), down, {}, {}});
}

// Queues only the press. The flag asks a later BeginFrame for the release, so the key is held for
// a full frame.
void InputSystem::InjectBack() {
  InjectKey(KeyCode::Escape, true);
  releaseBack_ = true;
}

void InputSystem::InjectText(std::string_view text) {
  if (text.empty()) return;
  PendingEvent e{PendingEvent::Kind::Text, 0, false, {}, {}};
  e.text = std::string(text);
  pending_.push_back(std::move(e));
}

void InputSystem::BeginFrame() {
  // Down and up bits last one frame; the held bits are left alone because they carry over.
  keysDown_.reset();
  keysUp_.reset();
  mouseDown_.reset();
  mouseUp_.reset();
  padDown_.reset();
  padUp_.reset();
  scrollDelta_ = Vector2::Zero();
  inputString_.clear();
  // Taken before any event is applied, so the delta below spans all of this frame's moves.
  mouseBefore_ = mousePosition_;

  // Touches that ended last frame are gone; the rest stand still until an event moves them.
  for (size_t i = touches_.size(); i-- > 0;) {
    if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
      touches_.erase(touches_.begin() + static_cast<long>(i));
      touchChanged_.erase(touchChanged_.begin() + static_cast<long>(i));
    } else {
      touches_[i].phase = TouchPhase::Stationary;
      touches_[i].deltaPosition = Vector2::Zero();
    }
  }

  // The back key pressed in the previous frame goes up now, unless it is pressed again in this one.
  std::vector<PendingEvent> events;
  // The swap leaves the queue empty to collect input for the next frame.
  events.swap(pending_);
  if (releaseBack_) {
    bool pressedAgain = std::any_of(events.begin(), events.end(), [](const PendingEvent& e) {
      return e.kind == PendingEvent::Kind::Key && e.code == static_cast<int>(KeyCode::Escape) && e.down;
    });
    // In the frame of the press the key is not yet held and its press is among the events, so the
    // flag waits. In the next frame the key is held with no new press, so it is released and the
    // flag cleared.
    if (keysHeld_[static_cast<size_t>(KeyCode::Escape)] && !pressedAgain) {
      PendingEvent up{PendingEvent::Kind::Key, static_cast<int>(KeyCode::Escape), false, {}, {}};
      Apply(up);
      releaseBack_ = false;
    }
  }
  for (const PendingEvent& e : events) Apply(e);
  // Must follow the events and precede UpdateAxes, which reads the delta for the mouse axes.
  mouseDelta_ = mousePosition_ - mouseBefore_;
  // Unscaled time keeps the axes responding when game time is slowed or paused.
  UpdateAxes(runtime_.Clock().unscaledDeltaTime);
}

void InputSystem::Apply(const PendingEvent& e) {
  switch (e.kind) {
    case PendingEvent::Kind::Key: {
      auto k = static_cast<size_t>(e.code);
      // Only a change of state sets an edge, so a repeated press of a held key gives no second
      // down. A press and release in the same frame sets both edges and leaves the key up, so a
      // quick tap is still seen.
      if (e.down && !keysHeld_[k]) keysDown_[k] = true;
      if (!e.down && keysHeld_[k]) keysUp_[k] = true;
      keysHeld_[k] = e.down;
      break;
    }
    case PendingEvent::Kind::MouseMove:
      mousePosition_ = Vector2(e.value.x, e.value.y);
      // The first position ever seen is where the mouse is, not a motion from the corner.
      if (!mouseKnown_) mouseBefore_ = mousePosition_;
      mouseKnown_ = true;
      break;
    case PendingEvent::Kind::MouseButton: {
      auto b = static_cast<size_t>(e.code);
      if (e.down && !mouseHeld_[b]) mouseDown_[b] = true;
      if (!e.down && mouseHeld_[b]) mouseUp_[b] = true;
      mouseHeld_[b] = e.down;
      break;
    }
    // Several scroll events in one frame add up.
    case PendingEvent::Kind::Scroll: scrollDelta_ += Vector2(e.value.x, e.value.y); break;
    case PendingEvent::Kind::Touch: {
      const Vector2 pos(e.value.x, e.value.y);
      const double now = runtime_.Clock().unscaledTime;
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.code; });
      // Any other phase from an unknown finger starts a new touch, even if the event says it
      // moved.
      if (it == touches_.end()) {
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) break;  // a finger we never saw
        Touch t;
        t.fingerId = e.code;
        t.position = pos;
        t.phase = TouchPhase::Began;
        touches_.push_back(t);
        // Keeps the parallel vector in step: the time this finger landed or last moved.
        touchChanged_.push_back(now);
        break;
      }
      const size_t i = static_cast<size_t>(it - touches_.begin());
      Touch& t = *it;
      const Vector2 moved = pos - t.position;
      // Adds up over the frame: moves from x 10 to 14 and then 17 leave a delta of 7.
      t.deltaPosition += moved;
      t.position = pos;
      if (moved.SqrMagnitude() > 0) {
        // The time since the finger last moved or landed; an event at the same position leaves it
        // unchanged.
        t.deltaTime = static_cast<float>(now - touchChanged_[i]);
        touchChanged_[i] = now;
      }
      if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // The ended touch stays in the list for this frame so that the game can see it; the next
        // BeginFrame removes it.
        t.phase = e.phase;
      } else if (t.phase != TouchPhase::Began && moved.SqrMagnitude() > 0) {
        // A finger that went down this frame stays "began" for the frame even if it also moved.
        t.phase = TouchPhase::Moved;
      }
      break;
    }
    case PendingEvent::Kind::Acceleration: acceleration_ = e.value; break;
    case PendingEvent::Kind::PadAxis: padAxes_[e.code] = Mathf::Clamp(e.value.x, -1.0f, 1.0f); break;
    case PendingEvent::Kind::Text: inputString_ += e.text; break;
    case PendingEvent::Kind::PadButton: {
      auto b = static_cast<size_t>(e.code);
      if (e.down && !padHeld_[b]) padDown_[b] = true;
      if (!e.down && padHeld_[b]) padUp_[b] = true;
      padHeld_[b] = e.down;
      break;
    }
  }
}

const InputSystem::AxisDef* InputSystem::Table(size_t& count) {
  // Speeds are in units per second. At 3, "Horizontal" takes a third of a second to go from 0 to
  // 1; at 1000, "Jump" gets there within any frame of a millisecond or more. The table is static
  // because GetAxis turns a row's address into an index.
  static const InputSystem::AxisDef table[] = {
      {"Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D, -1, kLeftX, -1, -1, 3, 3, 0.19f, true},
      {"Vertical", K::DownArrow, K::UpArrow, K::S, K::W, -1, kLeftY, -1, -1, 3, 3, 0.19f, true},
      {"Jump", K::None, K::Space, K::None, K::None, -1, -1, kPadA, -1, 1000, 1000, 0.001f, false},
      {"Fire1", K::None, K::LeftControl, K::None, K::None, 0, -1, kPadX, -1, 1000, 1000, 0.001f, false},
      // The plane's own axes, so a keyboard flies it: roll on left/right, pitch on up/down, speed on W/S.
      {"Horizontal_Roll", K::LeftArrow, K::RightArrow, K::A, K::D, -1, -1, -1, -1, 3, 3, 0.19f, true},
      {"Vertical_Pitch", K::DownArrow, K::UpArrow, K::None, K::None, -1, -1, -1, -1, 3, 3, 0.19f, true},
      {"Vertical_Speed", K::S, K::W, K::None, K::None, -1, -1, -1, -1, 3, 3, 0.19f, true},
      {"Mouse X", K::None, K::None, K::None, K::None, -1, -1, -1, 0, 0, 0.1f, 0, false},
      {"Mouse Y", K::None, K::None, K::None, K::None, -1, -1, -1, 1, 0, 0.1f, 0, false},
  };
  count = std::size(table);
  return table;
}

// Names must match exactly, including case. An unknown name gives null, which the public reads
// turn into 0 or false.
const InputSystem::AxisDef* InputSystem::FindAxis(std::string_view name) const {
  size_t n = 0;
  const AxisDef* table = Table(n);
  for (size_t i = 0; i < n; ++i)
    if (table[i].name == name) return &table[i];
  return nullptr;
}

bool InputSystem::HasAxis(std::string_view name) const { return FindAxis(name) != nullptr; }

// Opposite keys held together cancel to 0. A held mouse or controller button then sets the result
// to 1 whatever the keys say.
float InputSystem::KeysOf(const AxisDef& def) const {
  auto held = [&](KeyCode k) { return k != KeyCode::None && keysHeld_[static_cast<size_t>(k)]; };
  float keys = 0;
  if (held(def.positive) || held(def.altPositive)) keys += 1;
  if (held(def.negative) || held(def.altNegative)) keys -= 1;
  if (def.mouseButton >= 0 && mouseHeld_[static_cast<size_t>(def.mouseButton)]) keys = 1;
  if (def.padButton >= 0 && padHeld_[static_cast<size_t>(def.padButton)]) keys = 1;
  return keys;
}

float InputSystem::AnalogOf(const AxisDef& def) const {
  // A mouse motion of 10 at sensitivity 0.1 reads as 1; the result is not limited to -1..1.
  if (def.mouseAxis >= 0) return (def.mouseAxis == 0 ? mouseDelta_.x : mouseDelta_.y) * def.sensitivity;
  if (def.padAxis < 0) return 0;
  const float v = padAxes_[def.padAxis];
  // Inside the dead zone the stick reads 0, and outside it the value is passed on unscaled: with
  // 0.19, 0.15 gives 0 and 0.25 stays 0.25.
  return std::fabs(v) < def.dead ? 0.0f : v;
}

// Keys and buttons win over the stick, as they do in UpdateAxes.
float InputSystem::RawOf(const AxisDef& def) const {
  const float keys = KeysOf(def);
  return keys != 0 ? keys : AnalogOf(def);
}

void InputSystem::UpdateAxes(float dt) {
  size_t n = 0;
  const AxisDef* table = Table(n);
  for (size_t i = 0; i < n; ++i) {
    const AxisDef& def = table[i];
    float& value = axes_[i].value;
    const float keys = KeysOf(def);
    if (keys != 0) {
      // Snap makes a reversal immediate. At value 1 with the negative key held and a step of 0.1 s
      // at 3 per second, the value drops to 0 and then moves to -0.3; without snap it would be
      // 0.7.
      if (def.snap && value != 0 && (value > 0) != (keys > 0)) value = 0;
      value = Mathf::MoveTowards(value, keys, def.sensitivity * dt);
    } else if (const float analog = AnalogOf(def); analog != 0 || def.mouseAxis >= 0) {
      value = analog;  // mouse motion and sticks are not smoothed
    } else {
      // With nothing held the value drifts back: from 1 at gravity 3, a step of 0.1 s leaves 0.7.
      value = Mathf::MoveTowards(value, 0, def.gravity * dt);
    }
  }
}

float InputSystem::GetAxis(std::string_view name) const {
  const AxisDef* def = FindAxis(name);
  if (!def) return 0;
  size_t n = 0;
  // The row's distance from the start of the table is its index in `axes_`.
  return axes_[static_cast<size_t>(def - Table(n))].value;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
  const AxisDef* def = FindAxis(name);
  return def ? RawOf(*def) : 0.0f;
}

// `when` picks the bits to read: 0 for held, 1 for went down, 2 for went up. Negative keys count
// as well, so "Horizontal" is a held button with either arrow; sticks and mouse motion don't
// count.
bool InputSystem::ButtonOf(const AxisDef& def, int when) const {
  auto pick = [when](const auto& held, const auto& down, const auto& up, size_t i) {
    return when == 0 ? held[i] : when == 1 ? down[i] : up[i];
  };
  for (KeyCode k : {def.negative, def.positive, def.altNegative, def.altPositive})
    if (k != KeyCode::None && pick(keysHeld_, keysDown_, keysUp_, static_cast<size_t>(k))) return true;
  if (def.mouseButton >= 0 && pick(mouseHeld_, mouseDown_, mouseUp_, static_cast<size_t>(def.mouseButton))) return true;
  if (def.padButton >= 0 && pick(padHeld_, padDown_, padUp_, static_cast<size_t>(def.padButton))) return true;
  return false;
}

bool InputSystem::GetButton(std::string_view name) const {
  const AxisDef* def = FindAxis(name);
  return def && ButtonOf(*def, 0);
}
bool InputSystem::GetButtonDown(std::string_view name) const {
  const AxisDef* def = FindAxis(name);
  return def && ButtonOf(*def, 1);
}
bool InputSystem::GetButtonUp(std::string_view name) const {
  const AxisDef* def = FindAxis(name);
  return def && ButtonOf(*def, 2);
}

// Keeps the bit lookups below in range and makes None read as false.
static bool ValidKey(KeyCode key) {
  return key != KeyCode::None && static_cast<size_t>(key) < static_cast<size_t>(KeyCode::Count);
}

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keysHeld_[static_cast<size_t>(key)]; }
bool InputSystem::GetKeyDown(KeyCode key) const { return ValidKey(key) && keysDown_[static_cast<size_t>(key)]; }
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && keysUp_[static_cast<size_t>(key)]; }
// Mouse and controller buttons count as keys here; touches and sticks don't.
bool InputSystem::anyKey() const { return keysHeld_.any() || mouseHeld_.any() || padHeld_.any(); }
bool InputSystem::anyKeyDown() const { return keysDown_.any() || mouseDown_.any() || padDown_.any(); }

bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && mouseHeld_[b]; }
bool InputSystem::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && mouseDown_[b]; }
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && mouseUp_[b]; }

Touch InputSystem::GetTouch(int index) const {
  // Touches are numbered by list position, which shifts when an earlier one is removed, so follow
  // a finger by its fingerId.
  if (index < 0 || index >= touchCount()) {
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Ended;
    return none;
  }
  return touches_[static_cast<size_t>(index)];
}

float InputSystem::GetControllerAxis(ControllerAxis axis) const {
  // A negative value becomes a huge index and fails the range check.
  auto i = static_cast<size_t>(axis);
  return i < static_cast<size_t>(ControllerAxis::Count) ? padAxes_[i] : 0.0f;
}

bool InputSystem::GetControllerButton(ControllerButton button) const {
  auto i = static_cast<size_t>(button);
  return i < kButtons && padHeld_[i];
}

// Holders form a set: holding twice with the same pointer counts once, and a single release undoes
// it. The pointer is only compared, never dereferenced.
void InputSystem::HoldOverlay(const void* holder) {
  if (std::find(overlayHolders_.begin(), overlayHolders_.end(), holder) == overlayHolders_.end())
    overlayHolders_.push_back(holder);
}

// Releasing a holder that isn't in the list changes nothing, and other holders stay in place.
void InputSystem::ReleaseOverlay(const void* holder) {
  overlayHolders_.erase(std::remove(overlayHolders_.begin(), overlayHolders_.end(), holder), overlayHolders_.end());
}

}  // namespace engine
