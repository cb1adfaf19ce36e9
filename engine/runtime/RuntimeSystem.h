#pragma once
// A service of the frame (physics, tweens, input, audio, rendering, scene loading). Systems are made on first use
// through Runtime::System<T>() and called at their points of the frame, in the order of Order() then creation.
namespace engine {

class Runtime;

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual int Order() const { return 0; }
  // 2. Input events of the frame.
  virtual void BeginFrame() {}
  // 4. After the behaviours' FixedUpdate of each fixed step (physics, triggers, contacts).
  virtual void FixedStep(float) {}
  // 6. After delayed calls and routines: tweens, real-time delayed calls.
  virtual void AfterUpdate() {}
  // 7. After LateUpdate.
  virtual void AfterLateUpdate() {}
  // 8. Cameras, canvases, the overlay.
  virtual void Render() {}
  // 9. End of frame, after end-of-frame waits and deferred destroys: scene activations.
  virtual void EndOfFrame() {}
  // Application events.
  virtual void ApplicationPause(bool) {}
  virtual void ApplicationQuit() {}
};

}  // namespace engine
