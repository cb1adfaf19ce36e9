// The key driver's second quantity, worked with on-screen buttons: one pointer can hold one button, so going from
// one button straight to the other lets the first go in one frame and presses the other in the next; a screen
// that saw the pointer move off a button still held would press nothing.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/KeyDriver.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class KeyDriverTest : public testing::RuntimeFixture {
 protected:
  InputSystem& In() { return runtime().System<InputSystem>(); }
};

TEST_F(KeyDriverTest, SwitchingButtonsReleasesInOneFrameAndPressesInTheNext) {
  const Vector2 up(100, 200), down(100, 80);
  testing::KeyDriver driver(In(), {}, 0, 0, false);
  driver.SetLevelPresses({KeyCode::None, up}, {KeyCode::None, down});

  driver.HoldLevel(0, 1, 0.1f);  // below: the raise button
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(In().mousePosition(), up);

  driver.HoldLevel(2, 1, 0.1f);  // now above: the raise button is let go first
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(In().mousePosition(), up) << "let go where it was held";

  driver.HoldLevel(2, 1, 0.1f);  // then the lower button
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(In().mousePosition(), down);

  driver.HoldLevel(1, 1, 0.1f);  // there: nothing held
  Step();
  EXPECT_TRUE(driver.LevelReached());
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(KeyDriverTest, NewButtonsWaitAFrameAfterTheOldOnesAreLetGo) {
  testing::KeyDriver driver(In(), {}, 0, 0, false);
  driver.SetLevelPresses({KeyCode::None, Vector2(10, 10)}, {KeyCode::None, Vector2(20, 10)});
  driver.HoldLevel(0, 1, 0.1f);
  Step();
  ASSERT_TRUE(Input::GetMouseButton(0));

  driver.SetLevelPresses({KeyCode::None, Vector2(30, 10)}, {KeyCode::None, Vector2(40, 10)});
  driver.HoldLevel(0, 1, 0.1f);
  Step();
  EXPECT_FALSE(Input::GetMouseButton(0)) << "the old button let go, the new one not yet pressed";

  driver.HoldLevel(0, 1, 0.1f);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(In().mousePosition(), Vector2(30, 10));
}

}  // namespace
}  // namespace engine
