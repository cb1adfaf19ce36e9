#pragma once
// The input state of the frame: keys, mouse, touches, tilt, game controllers and the engine's own named axes.
// Devices and tests do not change the state directly: they inject events, which are applied in order at the input
// step of the next frame (so everything that runs in one frame sees the same input).
//
// Screen positions are pixels with the origin at the bottom left.
#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/ControllerInput.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/runtime/RuntimeSystem.h"

union SDL_Event;

namespace engine {

class Runtime;

class InputSystem final : public RuntimeSystem {
 public:
  static constexpr int kMouseButtons = 8;

  explicit InputSystem(Runtime& runtime);
  ~InputSystem() override;
  // Early in the input step: anything that injects events in BeginFrame (the replayer) comes before.
  int Order() const override { return -100; }
  void BeginFrame() override;

  // ---- injection (applied at the next input step) ----
  void InjectKey(KeyCode key, bool down);
  void InjectMouseMove(Vector2 position);
  void InjectMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle
  void InjectScroll(Vector2 delta);
  void InjectTouch(int fingerId, Vector2 position, TouchPhase phase);
  void InjectAcceleration(Vector3 acceleration);  // in g, as the device reports it
  void InjectControllerAxis(ControllerAxis axis, float value);
  void InjectControllerButton(ControllerButton button, bool down);
  // The system back key (escape on a keyboard): down in the next frame, up in the one after.
  void InjectBack();
  // Typed text (UTF-8), for text fields.
  void InjectText(std::string_view text);

  // Turns one SDL event of the game window into the injections above. Defined in engine_input_sdl, so the core
  // of input builds without SDL.
  void HandleSdlEvent(const SDL_Event& event);

  // ---- state of the current frame ----
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  // The text typed this frame.
  const std::string& inputString() const { return inputString_; }

  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseDelta() const { return mouseDelta_; }
  Vector2 mouseScrollDelta() const { return scrollDelta_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The touch at index i, or a default touch (finger -1, ended) when there is none.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  Vector3 acceleration() const { return acceleration_; }

  float GetControllerAxis(ControllerAxis axis) const;
  bool GetControllerButton(ControllerButton button) const;

  // The engine's own axes: "Horizontal", "Vertical" (arrow keys and WASD, left stick; smoothed like a usual engine's
  // keyboard axes), "Jump" (space, controller A), "Fire1" (left ctrl, left mouse button, controller X), "Mouse X",
  // "Mouse Y" (mouse motion of the frame, 0.1 per pixel). An unknown name reads 0 (and false as a button).
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  bool HasAxis(std::string_view name) const;

  // ---- full-screen overlays ----
  // A full-screen overlay (an advert) takes the pointer and the back key first: while any holder is registered, the
  // reads through Input see the back key, the mouse buttons and the touches at rest, so the game underneath does not
  // act on them; the holder reads them from this system, and the UI still gets the pointer (the overlay's canvas is
  // the topmost). Holding twice counts once.
  void HoldOverlay(const void* holder);
  void ReleaseOverlay(const void* holder);
  bool OverlayHeld() const { return !overlayHolders_.empty(); }
  bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }

  // Controllers opened by the SDL adapter, closed with the system (opaque here).
  std::map<int, std::shared_ptr<void>>& OpenedDevices() { return openedDevices_; }

 private:
  struct AxisDef;
  struct PendingEvent;
  struct AxisState {
    float value = 0;
  };

  void Apply(const PendingEvent& e);
  void UpdateAxes(float dt);
  const AxisDef* FindAxis(std::string_view name) const;
  static const AxisDef* Table(size_t& count);
  float KeysOf(const AxisDef& def) const;
  float AnalogOf(const AxisDef& def) const;
  float RawOf(const AxisDef& def) const;
  bool ButtonOf(const AxisDef& def, int when) const;  // 0 held, 1 down, 2 up

  Runtime& runtime_;
  std::vector<PendingEvent> pending_;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  static constexpr size_t kButtons = static_cast<size_t>(ControllerButton::Count);
  std::bitset<kKeys> keysHeld_, keysDown_, keysUp_;
  std::bitset<kMouseButtons> mouseHeld_, mouseDown_, mouseUp_;
  std::bitset<kButtons> padHeld_, padDown_, padUp_;
  float padAxes_[static_cast<size_t>(ControllerAxis::Count)] = {};
  Vector2 mousePosition_, mouseDelta_, scrollDelta_, mouseBefore_;
  std::vector<Touch> touches_;
  std::vector<double> touchChanged_;  // unscaled time of each touch's last move, parallel to touches_
  Vector3 acceleration_;
  bool releaseBack_ = false;
  bool mouseKnown_ = false;
  std::string inputString_;
  std::vector<AxisState> axes_;
  std::map<int, std::shared_ptr<void>> openedDevices_;
  std::vector<const void*> overlayHolders_;
};

}  // namespace engine
