/*
 * Checks the ways a control can write an axis or button and what readers then get: registered
 * VirtualAxis objects, VirtualInput's set-by-name calls, and the touch pad's joystick axes. Keys,
 * mouse and touches are injected and take effect through Step, while virtual writers can be read
 * at once. Writers register by name with the VirtualAxisManager and drop out when unregistered,
 * disabled or released by their owner.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/axes/AxisButton.h"
#include "engine/axes/TouchJoystickInput.h"
#include "engine/axes/TouchPad.h"
#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/axes/VirtualInput.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class AxesTest : public testing::RuntimeFixture {
 protected:
  InputSystem& In() { return runtime().System<InputSystem>(); }
  // The caller must keep the returned pointer. The manager does not keep a writer alive, so a
  // dropped result would vanish from the axis before it is read.
  std::shared_ptr<VirtualAxis> Writer(const char* name, float value) {
    auto a = std::make_shared<VirtualAxis>(name);
    a->Update(value);
    VirtualAxisManager::RegisterVirtualAxis(a);
    return a;
  }
};

// Several writers of one name: the engine's own axis when not zero, else the first registered non-zero one, else 0.
TEST_F(AxesTest, ReadRuleWithSeveralWriters) {
  struct Case {
    const char* what;
    bool keyHeld;  // right arrow: the engine's own "Horizontal" reads 1 after a few frames
    float first, second;
    float expected;
  } cases[] = {
      {"nothing writes", false, 0, 0, 0},
      {"first wins when both write", false, 0.4f, -0.7f, 0.4f},
      {"a zero first writer lets the second through", false, 0, -0.7f, -0.7f},
      {"second zero", false, 0.25f, 0, 0.25f},
      {"engine axis beats both", true, 0.4f, -0.7f, 1.0f},
  };
  for (const Case& c : cases) {
    // A fresh runtime per row, so neither the held key nor an earlier row's writers reach the next
    // one.
    Restart();
    auto wheel = Writer("Horizontal", c.first);
    auto tilt = Writer("Horizontal", c.second);
    // A writer under another name, which must not leak into "Horizontal".
    auto other = Writer("Vertical", 0.9f);
    if (c.keyHeld) In().InjectKey(KeyCode::RightArrow, true);
    // The key axis needs some frames to climb to its full 1; the virtual writers do not depend on
    // this wait.
    Step(30);
    EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Horizontal"), c.expected) << c.what;
  }
}

TEST_F(AxesTest, UnregisteredOrDroppedWritersNoLongerReachReaders) {
  auto wheel = Writer("Horizontal", 0.5f);
  auto tilt = Writer("Horizontal", -0.3f);
  VirtualAxisManager::RegisterVirtualAxis(wheel);  // twice: still one entry
  EXPECT_EQ(runtime().System<VirtualAxisManager>().Count(), 2u);
  // Removes this one writer by its address; the other one under the same name takes over with
  // -0.3.
  VirtualAxisManager::UnRegisterVirtualAxis(wheel.get());
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Horizontal"), -0.3f);
  tilt.reset();  // its owner let it go
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Horizontal"), 0.0f);
  EXPECT_FALSE(VirtualAxisManager::AxisExists("Horizontal"));
}

TEST_F(AxesTest, AxisButtonWritesWhileEnabledAndPressedTimesItsMultiplier) {
  auto* pedal = GameObject::Create("Pedal")->AddComponent<AxisButton>();
  // The button registers as soon as it is added, under "Vertical" without being told so.
  EXPECT_TRUE(VirtualAxisManager::AxisExists("Vertical"));
  pedal->PointerDown();
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), 1.0f);  // at once, not only after its update
  pedal->SetAxisMultiplier(-1);
  // The new multiplier is expected after an update: 1 * -1 = -1.
  Step();
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), -1.0f);
  pedal->gameObject()->SetActive(false);  // a hidden layout takes its axes out of play
  EXPECT_FALSE(VirtualAxisManager::AxisExists("Vertical"));
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), 0.0f);
  pedal->gameObject()->SetActive(true);
  // Hiding also forgets the press. Otherwise a pedal held while its layout vanished would come
  // back still pushed.
  EXPECT_FALSE(pedal->IsPressed());
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), 0.0f);
}

TEST_F(AxesTest, ButtonStyleInputSetsAxesAndButtonsAndFallsBackOnTheEngine) {
  VirtualInput::SetAxisPositive("Vertical");
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 1);
  VirtualInput::SetAxisNegative("Vertical");
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), -1);
  VirtualInput::SetAxisZero("Vertical");
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Vertical"), 0);
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Never set"), 0);

  Step();
  VirtualInput::SetButtonDown("Fire1");
  EXPECT_TRUE(VirtualInput::GetButton("Fire1"));
  EXPECT_TRUE(VirtualInput::GetButtonDown("Fire1"));
  // The down edge lasts for the frame of the call, while the held state stays until SetButtonUp.
  Step();
  EXPECT_FALSE(VirtualInput::GetButtonDown("Fire1"));
  EXPECT_TRUE(VirtualInput::GetButton("Fire1"));
  VirtualInput::SetButtonUp("Fire1");
  EXPECT_TRUE(VirtualInput::GetButtonUp("Fire1"));
  EXPECT_FALSE(VirtualInput::GetButton("Fire1"));

  // The keyboard still flies the plane's alternative mapping.
  In().InjectKey(KeyCode::Space, true);
  In().InjectMouseMove({0, 0});
  // The first position gets a frame of its own as the starting point. The next move is then 50
  // pixels, which the engine axis reads as 5.0, or 0.1 per pixel.
  Step();
  In().InjectMouseMove({50, 0});
  Step();
  // Nothing has set these two names through VirtualInput, so both reads come from the engine's own
  // input.
  EXPECT_TRUE(VirtualInput::GetButton("Jump"));
  EXPECT_FLOAT_EQ(VirtualInput::GetAxis("Mouse X"), 5.0f);
}

TEST_F(AxesTest, TouchPadDragWritesBothLayersAndStopsOnRelease) {
  auto* pad = GameObject::Create("Pad")->AddComponent<TouchPad>();
  pad->area = Rect(0.5f, 0, 0.5f, 1);                  // right half of the screen
  In().InjectTouch(1, {100, 100}, TouchPhase::Began);  // left half: not the pad's
  In().InjectTouch(2, {1000, 100}, TouchPhase::Began);
  Step();
  EXPECT_TRUE(pad->IsDragging());
  // Both fingers move in the same frame. The pad must follow the second, which began inside its
  // area, and ignore the first one's 50 pixels.
  In().InjectTouch(1, {150, 100}, TouchPhase::Moved);
  In().InjectTouch(2, {1012, 95}, TouchPhase::Moved);
  Step();
  // The movement since the last frame in pixels: 1012 - 1000 = 12 across and 95 - 100 = -5 along
  // the other axis.
  EXPECT_FLOAT_EQ(TouchJoystickInput::GetAxis("TX"), 12);
  EXPECT_FLOAT_EQ(TouchJoystickInput::GetAxis("TY"), -5);
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("TX"), 12);
  // A frame without movement reads 0, since the axis carries the change per frame and not the
  // distance from where the touch began.
  Step();
  EXPECT_FLOAT_EQ(TouchJoystickInput::GetAxis("TX"), 0);  // holding still
  In().InjectTouch(2, {1012, 95}, TouchPhase::Ended);
  Step(2);
  EXPECT_FALSE(pad->IsDragging());
  // Disabling the pad takes its axis out of the manager, as hiding does for AxisButton.
  pad->SetEnabled(false);
  EXPECT_FALSE(VirtualAxisManager::AxisExists("TX"));
}

// Bad or empty input: nothing crashes, unknown names read 0.
TEST_F(AxesTest, EdgeCasesReadZero) {
  // Never registered, so the last row can still expect a count of 0.
  auto nan = std::make_shared<VirtualAxis>("Horizontal");
  nan->Update(0.5f);
  nan->Update(NAN);
  // Must not show in the value: 0.5 times infinity would be infinite, and the first row expects
  // 0.5.
  nan->SetAxisMultiplier(INFINITY);
  // Null pointers and an unknown name must pass without adding an entry, which the count in the
  // last row confirms.
  VirtualAxisManager::RegisterVirtualAxis(nullptr);
  VirtualAxisManager::UnRegisterVirtualAxis(nullptr);
  VirtualAxisManager::UnRegisterVirtualAxis("Nothing");
  VirtualInput::SetAxis("Vertical", NAN);
  // Releasing a button that was never down must not produce an up edge.
  VirtualInput::SetButtonUp("Never pressed");
  struct Case {
    const char* what;
    // Read while the table is built, after all the calls above, so the rows see their combined
    // effect.
    float value, expected;
  } cases[] = {
      {"refused NaN keeps the last value", nan->GetValue(), 0.5f},
      {"unknown virtual axis", VirtualAxisManager::GetAxis("Nope"), 0},
      {"empty name", VirtualAxisManager::GetAxis(""), 0},
      {"NaN not stored", VirtualInput::GetAxis("Vertical"), 0},
      {"unknown joystick axis", TouchJoystickInput::GetAxis("TZ"), 0},
      {"release without press", VirtualInput::GetButtonUp("Never pressed") ? 1.0f : 0.0f, 0},
      {"nothing registered", static_cast<float>(runtime().System<VirtualAxisManager>().Count()), 0},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.value, c.expected) << c.what;
}

}  // namespace
}  // namespace engine
