// The SDL side of InputSystem: one event of the game window becomes the same injections tests and scripts use.
#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Works on the keycode, which follows the keyboard layout, not on the physical position of the
// key. Letters, digits and F1 to F12 are consecutive both in SDL and in KeyCode, so an offset is
// enough: SDLK_c - SDLK_a is 2, and A + 2 is C. Reordering one of those runs in KeyCode would
// break this without a compile error.
KeyCode KeyFromSdl(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    // The keypad's enter shares a code with the main key, so game code cannot tell the two apart.
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key is escape, as in the usual engine
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    // A key without a counterpart becomes None; HandleSdlEvent still injects it under that code.
    default: return KeyCode::None;
  }
}

// A table and not "button - 1", because SDL counts left, middle, right as 1, 2, 3 while the engine
// has right as 1 and middle as 2. The two side buttons take 3 and 4, within kMouseButtons; -1
// stands for a button with no engine number.
int MouseButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

// Writes `out` only when it returns true, so the caller must test the result before reading it.
bool ControllerButtonFromSdl(Uint8 button, ControllerButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = ControllerButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = ControllerButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = ControllerButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = ControllerButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = ControllerButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_GUIDE: out = ControllerButton::Guide; return true;
    case SDL_CONTROLLER_BUTTON_START: out = ControllerButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = ControllerButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = ControllerButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = ControllerButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = ControllerButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = ControllerButton::DPadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = ControllerButton::DPadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = ControllerButton::DPadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = ControllerButton::DPadRight; return true;
    default: return false;
  }
}

}  // namespace

// Changes no input state itself: each case converts units, axes and codes and then queues
// injections, which take effect at the next input step in the order they were made here. Only the
// controller device events act at once, on openedDevices_.
void InputSystem::HandleSdlEvent(const SDL_Event& event) {
  // SDL counts y from the top of the window; the engine's screen space from the bottom.
  const float height = static_cast<float>(runtime_.ScreenInfo().height);
  // Needed for touches alone: SDL gives mouse positions in window units but finger positions as
  // fractions of the window.
  const float width = static_cast<float>(runtime_.ScreenInfo().width);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes the system send further key-down events; dropping them leaves one down
      // per physical press.
      if (event.key.repeat) break;
      InjectKey(KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT: InjectText(event.text.text); break;
    case SDL_MOUSEMOTION:
      // With a height of 720, an SDL y of 20 (near the top) becomes 700.
      InjectMouseMove(Vector2(static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The move is queued ahead of the button, so the press or release is applied with the
      // pointer already at the place of the click, even when no motion event came before it.
      InjectMouseMove(Vector2(static_cast<float>(event.button.x), height - static_cast<float>(event.button.y)));
      InjectMouseButton(MouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      float dx = static_cast<float>(event.wheel.x), dy = static_cast<float>(event.wheel.y);
      // With a flipped wheel direction SDL reports both amounts with the opposite sign; negating
      // them gives one convention for every setting. The comma keeps both negations under the if.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
      InjectScroll(Vector2(dx, dy));
      break;
    }
    // By default SDL also reports a touch as mouse events. Both kinds are injected here;
    // UiInputForwarder is what keeps the UI from seeing the press twice.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // The fractions are scaled to pixels and y is flipped before scaling: y 0.25 in a window 800
      // high gives 0.75 * 800 = 600 from the bottom.
      InjectTouch(static_cast<int>(event.tfinger.fingerId),
                  Vector2(event.tfinger.x * width, (1.0f - event.tfinger.y) * height), phase);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // SDL sends axis and button events only for controllers that have been opened. Here `which`
      // is a device index, good only for opening; a controller that fails to open is skipped.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        // Keyed by instance id, since that is what the removal event carries in its own `which`.
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // The deleter closes the controller when its last owner lets go. SDL counts opens, so if
        // the same controller is added twice, replacing the entry closes one open and the new one
        // stays valid.
        openedDevices_[id] =
            std::shared_ptr<void>(pad, [](void* p) { SDL_GameControllerClose(static_cast<SDL_GameController*>(p)); });
      }
      break;
    // Erasing the entry drops the map's ownership, which runs the deleter above when nobody else
    // holds the pointer. An id that was never opened erases nothing.
    case SDL_CONTROLLERDEVICEREMOVED: openedDevices_.erase(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: {
      // SDL's range is lopsided, -32768 to 32767: the lowest value divides to slightly below -1
      // and is clamped to -1.
      float v = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
      ControllerAxis axis;
      switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: axis = ControllerAxis::LeftX; break;
        // Negated so that pushing the stick up reads positive, in line with the upward y of the
        // screen: a raw -32767 ends as +1.
        case SDL_CONTROLLER_AXIS_LEFTY: axis = ControllerAxis::LeftY, v = -v; break;  // SDL: down is positive
        case SDL_CONTROLLER_AXIS_RIGHTX: axis = ControllerAxis::RightX; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: axis = ControllerAxis::RightY, v = -v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: axis = ControllerAxis::TriggerLeft; break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: axis = ControllerAxis::TriggerRight; break;
        // Returns instead of breaking, because a break would go on to the injection below with
        // `axis` never assigned.
        default: return;
      }
      InjectControllerAxis(axis, v);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      ControllerButton b;
      // `b` has no value unless the lookup succeeds, so buttons the engine does not know end here.
      if (ControllerButtonFromSdl(event.cbutton.button, b))
        InjectControllerButton(b, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default: break;
  }
}

}  // namespace engine
