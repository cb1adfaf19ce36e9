/*
 * Feeds hand-built SDL events to the input system and checks the result through the same Input
 * calls a game uses. Each test fills in the event fields that matter, sends the events, steps one
 * frame and reads. What is under test is the translation: SDL key codes to engine keys, window
 * coordinates to screen space with its origin at the bottom left, and SDL's stick direction to the
 * engine's.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

// SDL events of a 1280 x 720 window become the same input as injected events (no SDL initialisation needed).
class InputSdlTest : public testing::RuntimeFixture {
 protected:
  void Send(const SDL_Event& e) { runtime().System<InputSystem>().HandleSdlEvent(e); }
  static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    // Zeroed first, so fields a test does not set hold no stray values.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
};

TEST_F(InputSdlTest, KeysIgnoringRepeatsAndTheBackKey) {
  Send(Key(SDL_KEYDOWN, SDLK_w));
  Send(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::backKeyDown());
  Send(Key(SDL_KEYDOWN, SDLK_w, 1));  // auto-repeat is not a new press
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
  EXPECT_TRUE(Input::GetKey(KeyCode::W));
  Send(Key(SDL_KEYUP, SDLK_w));
  // It must pass through without effect and without disturbing the W release sent in the same
  // frame.
  Send(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));  // a key the engine does not name
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST_F(InputSdlTest, MouseAndFingersAreFlippedToBottomLeftScreenSpace) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  // SDL counts y from the top of the window: 720 - 20 = 700 from the bottom.
  down.button.x = 100;
  down.button.y = 20;
  Send(down);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  // SDL gives finger positions as fractions of the window: 0.5 x 1280 = 640, and 720 - 0.25 x 720
  // = 540.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 700, 0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
}

TEST_F(InputSdlTest, ControllerStickUpIsPositive) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's y axis is negative upwards, so the sign is turned round; the extreme value has to land
  // on 1.
  axis.caxis.value = -32768;  // pushed fully up
  Send(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(button);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
  EXPECT_TRUE(Input::GetButton("Jump"));
}

}  // namespace
}  // namespace engine
