/*
 * Forwards static reads to the current runtime's input system, looked up afresh on every call, and
 * answers with a rest value when there is none. Reads take one of two routes: pointer, touch and
 * Escape reads go through PointerSystem, which also yields null while an overlay is held, and the
 * others go straight to System. A new read must pick the route that matches whether an overlay
 * should silence it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputSystem* Input::System() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<InputSystem>() : nullptr;
}

namespace {
// The input system when the game may read the pointer and the back key, or null while a full-screen overlay holds
// them (the game then sees them at rest).
InputSystem* PointerSystem() {
  InputSystem* s = Input::System();
  return s && !s->OverlayHeld() ? s : nullptr;
}
// Escape doubles as the back key, so it follows the pointer's rule; other keys keep working under
// an overlay.
InputSystem* KeySystem(KeyCode key) { return key == KeyCode::Escape ? PointerSystem() : Input::System(); }
}  // namespace

bool Input::GetKey(KeyCode key) {
  auto* s = KeySystem(key);
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = KeySystem(key);
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = KeySystem(key);
  return s && s->GetKeyUp(key);
}
// Names resolve to a key code and then take the overload above, so the overlay rule for Escape
// holds for names too.
bool Input::GetKey(std::string_view name) {
  auto k = KeyFromName(name);
  return k && GetKey(*k);
}
bool Input::GetKeyDown(std::string_view name) {
  auto k = KeyFromName(name);
  return k && GetKeyDown(*k);
}
bool Input::GetKeyUp(std::string_view name) {
  auto k = KeyFromName(name);
  return k && GetKeyUp(*k);
}
bool Input::anyKey() {
  auto* s = System();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  auto* s = System();
  return s && s->anyKeyDown();
}

float Input::GetAxis(std::string_view name) {
  auto* s = System();
  return s ? s->GetAxis(name) : 0.0f;
}
float Input::GetAxisRaw(std::string_view name) {
  auto* s = System();
  return s ? s->GetAxisRaw(name) : 0.0f;
}
bool Input::GetButton(std::string_view name) {
  auto* s = System();
  return s && s->GetButton(name);
}
bool Input::GetButtonDown(std::string_view name) {
  auto* s = System();
  return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
  auto* s = System();
  return s && s->GetButtonUp(name);
}

bool Input::GetMouseButton(int button) {
  auto* s = PointerSystem();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = PointerSystem();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = PointerSystem();
  return s && s->GetMouseButtonUp(button);
}
Vector3 Input::mousePosition() {
  auto* s = PointerSystem();
  // At rest the pointer reads as the origin, not as its last known position.
  if (!s) return Vector3::Zero();
  Vector2 p = s->mousePosition();
  return Vector3(p.x, p.y, 0);
}
Vector2 Input::mouseScrollDelta() {
  auto* s = PointerSystem();
  return s ? s->mouseScrollDelta() : Vector2::Zero();
}

int Input::touchCount() {
  auto* s = PointerSystem();
  return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = PointerSystem();
  if (s) return s->GetTouch(index);
  // The same placeholder that InputSystem::GetTouch returns for a bad index, so callers meet one
  // form of "no touch": finger -1, already ended.
  Touch none;
  none.fingerId = -1;
  none.phase = TouchPhase::Ended;
  return none;
}
std::vector<Touch> Input::touches() {
  auto* s = PointerSystem();
  return s ? s->touches() : std::vector<Touch>{};
}

Vector3 Input::acceleration() {
  auto* s = System();
  return s ? s->acceleration() : Vector3::Zero();
}
// Going through GetKeyDown makes this false while an overlay is held.
bool Input::backKeyDown() { return GetKeyDown(KeyCode::Escape); }

}  // namespace engine
