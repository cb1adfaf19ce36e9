/*
 * Drives the input system with injected events and checks what game code then reads through the
 * static Input calls. Injected input is read after the next Step(), so the tests inject, step a
 * frame and then look. Edges such as key down or key up last for one such frame, while held keys,
 * touches and sensor readings carry over until something changes them. Keys, mouse and controller
 * also feed named axes and buttons. The last tests cover reads that must fall back to rest values:
 * bad input, no runtime at all, and an overlay that hides input from the game.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class InputTest : public testing::RuntimeFixture {
 protected:
  // Looked up through the runtime on each call, so no reference to the system is kept between
  // steps.
  InputSystem& In() { return runtime().System<InputSystem>(); }
};

TEST_F(InputTest, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
  In().InjectKey(KeyCode::UpArrow, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  // The name "up" and KeyCode::UpArrow must read the same key.
  EXPECT_TRUE(Input::GetKey("up"));
  // With no new event the down edge has to clear by itself while the held state stays.
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
  In().InjectKey(KeyCode::UpArrow, false);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
  EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::UpArrow));
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowsBothEdges) {
  In().InjectKey(KeyCode::Space, true);
  // Both events fall before one Step, so a system that kept just the latest state would lose this
  // tap. The edges are recorded apart from the held state, which ends as released.
  In().InjectKey(KeyCode::Space, false);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
}

TEST_F(InputTest, BackKeyIsEscapeDownOneFrameThenUp) {
  // One call stands for a whole press: the release is not injected, yet it shows up on the second
  // frame.
  In().InjectBack();
  Step();
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, SeveralTouchesAtOnceWithPhasesAndDeltas) {
  // Finger ids 3 and 7 are identities, not positions. GetTouch takes an index below touchCount(),
  // and here the order is the one in which the fingers came down.
  In().InjectTouch(3, {100, 100}, TouchPhase::Began);
  In().InjectTouch(7, {500, 200}, TouchPhase::Began);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  // Finger 3 sends nothing this frame and must turn Stationary on its own. Finger 7 goes from
  // (500, 200) to (520, 190), a delta of (20, -10).
  In().InjectTouch(7, {520, 190}, TouchPhase::Moved);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.x, 20);
  EXPECT_FLOAT_EQ(Input::GetTouch(1).deltaPosition.y, -10);

  // A finished touch stays listed for one frame so the game can see its Ended phase; the count is
  // therefore still 2.
  In().InjectTouch(3, {100, 100}, TouchPhase::Ended);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition.x, 0);  // did not move this frame
  // Now finger 3 is dropped and finger 7 moves from index 1 to index 0, so code that follows a
  // finger has to compare fingerId and not the index.
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
}

TEST_F(InputTest, MouseButtonsPositionAndFire1) {
  In().InjectMouseMove({400, 300});
  In().InjectMouseButton(0, true);
  Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(400, 300, 0));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // the first position seen is no motion
  // The pointer moves by (10, -20) and the axes read 1 and -2: a tenth of the distance in pixels.
  In().InjectMouseMove({410, 280});
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // no motion this frame
}

TEST_F(InputTest, KeyboardAxisRampsAtThreePerSecondAndSnapsOnReverse) {
  // A fixed frame of 0.1 s makes the ramp predictable: 3 per second x 0.1 s = 0.3 a frame. The raw
  // axis skips the ramp and is at 1 at once.
  SetFrameTime(0.1f);
  In().InjectKey(KeyCode::RightArrow, true);
  Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  // Six frames in all would add up to 1.8, so this also checks that the value stops at 1.
  Step(5);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  // Release and opposite press arrive in the same frame. Without the snap the axis would slide
  // from 1 down to 0.7; instead it restarts from 0 and reads -0.3 after one frame.
  In().InjectKey(KeyCode::RightArrow, false);
  In().InjectKey(KeyCode::A, true);  // the other direction, by its letter key
  Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
  // Letting go brings the value back from -0.3 to 0 within one frame and must not overshoot to the
  // other side.
  In().InjectKey(KeyCode::A, false);
  Step();
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f);
}

// The plane's axes are the keyboard's too: each key drives its own axis and leaves the others at rest.
TEST_F(InputTest, PlaneAxesFollowTheirKeys) {
  struct Case {
    KeyCode key;
    const char* axis;
    float value;
  };
  const Case cases[] = {
      {KeyCode::LeftArrow, "Horizontal_Roll", -1}, {KeyCode::D, "Horizontal_Roll", 1},
      {KeyCode::UpArrow, "Vertical_Pitch", 1},     {KeyCode::DownArrow, "Vertical_Pitch", -1},
      {KeyCode::W, "Vertical_Speed", 1},           {KeyCode::S, "Vertical_Speed", -1},
  };
  const char* axes[] = {"Horizontal_Roll", "Vertical_Pitch", "Vertical_Speed"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.axis);
    In().InjectKey(c.key, true);
    // Thirty frames give the smoothed axis time to reach its end value, which GetAxis is compared
    // with below.
    Step(30);
    for (const char* axis : axes)
      EXPECT_FLOAT_EQ(Input::GetAxisRaw(axis), std::string_view(axis) == c.axis ? c.value : 0.0f) << axis;
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), c.value);
    In().InjectKey(c.key, false);
    // The cases share one runtime, so the axis must be back at rest before the next key is
    // pressed.
    Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis(c.axis), 0.0f);
  }
}

TEST_F(InputTest, ControllerStickWithDeadZoneAndButtons) {
  // A deflection of 0.1 lies inside the dead zone and reads as exactly 0.
  In().InjectControllerAxis(ControllerAxis::LeftY, 0.1f);
  Step();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  In().InjectControllerAxis(ControllerAxis::LeftY, 0.6f);
  In().InjectControllerButton(ControllerButton::A, true);
  Step();
  // Beyond the dead zone the stick value comes through as it is, neither rescaled nor ramped: 0.6
  // in, 0.6 out after a single frame.
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.6f);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 1.0f);
}

TEST_F(InputTest, AccelerationAndTypedText) {
  In().InjectAcceleration({0.25f, 0, -1});
  In().InjectText("ab");
  Step();
  EXPECT_EQ(Input::acceleration(), Vector3(0.25f, 0, -1));
  EXPECT_EQ(In().inputString(), "ab");
  // Typed text belongs to the frame it arrived in, so the string is empty again here.
  Step();
  EXPECT_EQ(In().inputString(), "");
  EXPECT_EQ(Input::acceleration(), Vector3(0.25f, 0, -1));  // a reading lasts until the next one
}

// Bad or empty input: nothing crashes and reads give rest values.
TEST_F(InputTest, BadInputReadsRestValues) {
  In().InjectKey(KeyCode::None, true);
  In().InjectKey(static_cast<KeyCode>(9999), true);
  In().InjectMouseButton(-1, true);
  In().InjectMouseButton(99, true);
  In().InjectTouch(5, {1, 1}, TouchPhase::Ended);  // a finger never seen
  // A reading that is not finite has to be dropped whole; the tilt stays at its earlier value,
  // here the initial zero.
  In().InjectAcceleration({NAN, 0, 0});
  In().InjectControllerAxis(ControllerAxis::LeftX, INFINITY);
  In().InjectText("");
  Step();
  // The reads run once, while this table is built, so it has to come after the Step above.
  struct Case {
    const char* what;
    bool value;
  } cases[] = {
      {"unknown axis", Input::GetAxis("Nope") == 0 && Input::GetAxisRaw("") == 0},
      {"unknown button", !Input::GetButton("Nope") && !Input::GetButtonDown("") && !Input::GetButtonUp("x")},
      {"unknown key name", !Input::GetKey("hyperspace")},
      {"no key held", !Input::anyKey()},
      {"out of range mouse button", !Input::GetMouseButton(-1) && !Input::GetMouseButtonDown(42)},
      {"no touches", Input::touchCount() == 0},
      {"touch out of range", Input::GetTouch(0).fingerId == -1 && Input::GetTouch(-3).fingerId == -1},
      {"tilt kept", Input::acceleration() == Vector3::Zero()},
      {"stick kept", Input::GetAxis("Horizontal") == 0},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.value) << c.what;
}

TEST(InputWithoutRuntime, ReadsRestValues) {
  // A plain TEST has no fixture to create a runtime. The assertion makes sure that none is left
  // over from another test, or the reads below would prove nothing.
  ASSERT_EQ(Runtime::TryCurrent(), nullptr);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::touchCount(), 0);
  // A finger id of -1 marks "no such touch", the same answer as for an index out of range.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

// A full-screen overlay takes the pointer and the back key: the game's reads see them at rest while any holder is
// registered, the holder still reads the back key, and other keys stay the game's.
TEST_F(InputTest, OverlayHoldsPointerAndBackKeyFromTheGame) {
  // Just the addresses matter: they tell one holder from another.
  int holderA = 0, holderB = 0;
  In().HoldOverlay(&holderA);
  In().HoldOverlay(&holderA);
  In().HoldOverlay(&holderB);
  In().InjectBack();
  In().InjectMouseButton(0, true);
  In().InjectTouch(2, {100, 100}, TouchPhase::Began);
  In().InjectKey(KeyCode::UpArrow, true);
  Step();
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
  // Asking the system itself goes past the overlay, which is how the holder gets its back key.
  EXPECT_TRUE(In().BackKeyDown());

  In().ReleaseOverlay(&holderA);
  EXPECT_TRUE(In().OverlayHeld());  // one release per holder, however often it held
  In().ReleaseOverlay(&holderB);
  EXPECT_FALSE(In().OverlayHeld());
  // No Step since the release: the button and the touch were tracked all along and merely hidden
  // from the game's reads, so they appear at once.
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
}  // namespace engine
