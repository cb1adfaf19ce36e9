// On-screen and tilt input: several writers of one axis, the steering wheel, the arrow buttons, the lever gauge and
// the vector helpers.
#include <gtest/gtest.h>

#include "engine/axes/VirtualAxisManager.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/controls/ProcessBar.h"
#include "vehicles/input/AccelerometerAxis.h"
#include "vehicles/input/HandlerSimulator.h"
#include "vehicles/input/MobileButtonDirHandle.h"
#include "vehicles/input/SteeringWheel.h"
#include "vehicles/input/VectorAxis.h"

namespace vehicles_test {

// Tests of the input widgets, run against a live engine runtime. A test makes a widget on its own
// object, calls its pointer or button handlers directly as the UI would, and lets frames pass with
// Step or Advance. The outcome is then read from the widget's fields or by name from
// VirtualAxisManager, the shared place where several widgets may write the same axis. The
// VectorAxis test works on plain vectors, so it does without this fixture.
class Input : public engine::testing::RuntimeFixture {
 protected:
  template <class T>
  T* Make(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(Input, TwoWritersOfOneAxisTheFirstNonZeroWins) {
  auto* arrows = Make<MobileButtonDirHandle>("Arrows");
  auto* wheelObject = engine::GameObject::Create("Wheel");
  // The object is inactive while the component is added, so the wheel is not enabled under its
  // default axis name "Vertical" before the name below is set.
  wheelObject->SetActive(false);
  auto* wheel = wheelObject->AddComponent<SteeringWheel>();
  wheel->axisName = "Horizontal";  // as authored, before it is first enabled
  wheelObject->SetActive(true);
  Step();
  EXPECT_EQ(engine::VirtualAxisManager::GetAxis("Horizontal"), 0);
  // A positive angle gives a negative axis value: 90 of the 180 degrees to the stop is -0.5. The
  // drag flag keeps the wheel from turning back to zero meanwhile.
  wheel->zAngle = 90;
  wheel->isDraging = true;
  Step();
  EXPECT_FLOAT_EQ(engine::VirtualAxisManager::GetAxis("Horizontal"), -0.5f) << "the only non-zero writer";
  // Now both writers are non-zero, 1 and -0.5. The result is the arrows' 1 and not the sum 0.5,
  // since the arrows were made before the wheel.
  arrows->OnAddDown();
  Advance(1);
  EXPECT_FLOAT_EQ(engine::VirtualAxisManager::GetAxis("Horizontal"), 1) << "registered first";
  arrows->gameObject()->SetActive(false);
  Step();
  EXPECT_FLOAT_EQ(engine::VirtualAxisManager::GetAxis("Horizontal"), -0.5f) << "a hidden widget stops writing";
}

TEST_F(Input, SteeringWheelTurnsWithTheFingerAndReturnsInAQuarterSecond) {
  auto* wheel = Make<SteeringWheel>("Wheel");
  EXPECT_EQ(wheel->axisName, "Vertical");
  Step();
  engine::PointerEventData e;
  e.position = {100, 0};
  wheel->OnPointerDown(e);
  e.position = {0, 100};  // a quarter turn counter-clockwise
  wheel->OnDrag(e);
  EXPECT_NEAR(wheel->zAngle, 90, 1e-3f);
  Step();
  EXPECT_NEAR(engine::VirtualAxisManager::GetAxis("Vertical"), -0.5f, 1e-3f) << "counter-clockwise is left";
  // Three more quarter turns would bring the angle to 360, but it stops at 180. The finger moves
  // in quarters because the direction of a half-turn jump would be ambiguous.
  for (engine::Vector2 p : {engine::Vector2{-100, 0}, engine::Vector2{0, -100}, engine::Vector2{100, 0}}) {
    e.position = p;
    wheel->OnDrag(e);
  }
  EXPECT_NEAR(wheel->zAngle, 180, 1e-3f) << "held at the stop";
  Step();
  EXPECT_NEAR(engine::VirtualAxisManager::GetAxis("Vertical"), -1, 1e-3f);
  wheel->OnPointerUp(e);
  // Returning 180 degrees in 0.25 s is 720 degrees a second: after 0.2 s 144 are gone and 36
  // remain, and the next 0.05 s takes exactly those.
  Advance(0.2f);
  EXPECT_NEAR(wheel->zAngle, 36, 1e-2f);
  Advance(0.05f);
  EXPECT_EQ(wheel->zAngle, 0);
  EXPECT_EQ(engine::VirtualAxisManager::GetAxis("Vertical"), 0);
}

TEST_F(Input, ArrowsGoFromMinusOneToPlusOneInTwoThirdsOfASecond) {
  auto* arrows = Make<MobileButtonDirHandle>("Arrows");
  arrows->OnAddDown();
  arrows->OnSubDown();
  Advance(1);
  EXPECT_FLOAT_EQ(arrows->nowValue, -1) << "the button pressed last wins";
  // The add button is still held, so the value climbs from -1 by 3 a second: 0.8 after 0.6 s, and
  // stopped at 1 by 0.7 s.
  arrows->OnSubUp();
  Advance(0.6f);
  EXPECT_LT(arrows->nowValue, 1);
  Advance(0.1f);
  EXPECT_FLOAT_EQ(arrows->nowValue, 1);
}

TEST_F(Input, TiltIsTwiceTheAccelerationUnclamped) {
  auto* tilt = Make<AccelerometerAxis>("Tilt");
  runtime().System<engine::InputSystem>().InjectAcceleration({0.8f, 0, -1});
  Step();
  EXPECT_NEAR(engine::VirtualAxisManager::GetAxis(tilt->axisName), 1.6f, 1e-4f);
}

TEST_F(Input, GaugeMapsTheAxisRangeOntoItsBars) {
  auto* gauge = Make<HandlerSimulator>("Gauge");
  gauge->axisName = "Lever";
  auto* barObject = engine::GameObject::Create("Bar");
  barObject->AddComponent<engine::Image>();
  auto* bar = barObject->AddComponent<ProcessBar>();
  gauge->simulatorProcessBars.emplace_back(bar);
  auto lever = std::make_shared<engine::VirtualAxis>("Lever");
  engine::VirtualAxisManager::RegisterVirtualAxis(lever);
  struct {
    // The expected fill is (input + 1) / 2 kept within 0 to 1: 0.5 gives 0.75, while 3 and -7 end
    // at 1 and 0.
    float input, fill;
  } cases[] = {{0, 0.5f}, {1, 1}, {-1, 0}, {3, 1}, {-7, 0}, {0.5f, 0.75f}};
  for (auto& c : cases) {
    lever->Update(c.input);
    gauge->FreshSimulator(true);
    EXPECT_FLOAT_EQ(gauge->nowPercentFill, c.fill) << c.input;
    EXPECT_FLOAT_EQ(bar->targetProcess, c.fill) << c.input;
  }
}

TEST(VectorAxisTest, ComponentsByAxisAndTheMissingOne) {
  engine::LogCapture log(true);
  engine::Vector3 v{1, 2, 3};
  // AdjustValue adds (2 + 5 = 7), whereas SetValue replaces (3 becomes -1).
  VectorAxis::AdjustValue(v, VectorAxis::Axis::Y, 5);
  VectorAxis::SetValue(v, VectorAxis::Axis::Z, -1);
  EXPECT_EQ(v, engine::Vector3(1, 7, -1));
  engine::Vector2 flat{4, 5};
  // A two-component vector has no Z: reading it gives 0 and logs an error.
  EXPECT_EQ(VectorAxis::GetValue(flat, VectorAxis::Axis::Z), 0);
  EXPECT_TRUE(log.Contains("Error Axis :Z", engine::LogLevel::Error));
  // A value outside the enum is logged by its number, and the vector is left as it was.
  VectorAxis::SetValue(flat, static_cast<VectorAxis::Axis>(7), 1);
  EXPECT_TRUE(log.Contains("Error Axis :7", engine::LogLevel::Error));
  EXPECT_EQ(flat, engine::Vector2(4, 5));
}

}  // namespace vehicles_test
