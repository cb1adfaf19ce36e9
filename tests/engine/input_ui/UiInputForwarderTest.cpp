/*
 * Checks that injected mouse and touch input reaches UI components through the forwarder. The
 * fixture installs the forwarder and builds a canvas with one image on it; a test adds the
 * component it needs to that image, injects input at a point inside it and steps frames. Results
 * are read from the handlers' log or from the virtual axis the component writes.
 */
#include <gtest/gtest.h>

#include "engine/axes/AxisButton.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ui/UiInputForwarder.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Logs the pointer callbacks in the order they arrive, so one string comparison catches missing,
// doubled and misordered calls.
class Presses : public Behaviour, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
  ENGINE_TYPE(Presses, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnPointerDown(PointerEventData&) override { log += "down "; }
  void OnPointerUp(PointerEventData&) override { log += "up "; }
  void OnPointerClick(PointerEventData&) override { log += "click "; }
  std::string log;
};
ENGINE_TEST_TYPE(Presses)

// A 200 x 100 image in the middle of the 1280 x 720 screen.
class UiInputForwarderTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    UiInputForwarder::Install(runtime());
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<Canvas>();
    c->AddComponent<GraphicRaycaster>();
    button = GameObject::Create("Button");
    auto* rt = button->AddComponent<RectTransform>();
    rt->SetParent(c->transform(), false);
    rt->SetSizeDelta({200, 100});
    // The image is the graphic the raycaster can hit; the rectangle alone draws nothing.
    button->AddComponent<Image>();
  }
  InputSystem& In() { return runtime().System<InputSystem>(); }
  GameObject* button = nullptr;
};

TEST_F(UiInputForwarderTest, MouseAndTouchesReachTheUiOnce) {
  auto* p = button->AddComponent<Presses>();
  // The button covers x 540 to 740 and y 310 to 410, so both this point and (650, 350) below lie
  // on it.
  In().InjectMouseMove({640, 360});
  In().InjectMouseButton(0, true);
  Step();
  In().InjectMouseButton(0, false);
  Step();
  EXPECT_EQ(p->log, "down up click ");

  p->log.clear();
  In().InjectTouch(0, {650, 350}, TouchPhase::Began);
  In().InjectMouseButton(0, true);  // the window system's mouse echo of the touch
  Step();
  In().InjectTouch(0, {650, 350}, TouchPhase::Ended);
  In().InjectMouseButton(0, false);
  Step();
  // One more frame, so that a press delivered late from the mouse echo would still show up in the
  // log.
  Step();
  EXPECT_EQ(p->log, "down up click ");
}

TEST_F(UiInputForwarderTest, APedalOnTheScreenWritesItsAxisWhileHeld) {
  auto* pedal = button->AddComponent<AxisButton>();
  pedal->axisName = "Vertical";
  // The axis name was set after the component was added; switching it off and on enables it again
  // with the name in place.
  pedal->SetEnabled(false);
  pedal->SetEnabled(true);
  In().InjectTouch(2, {640, 360}, TouchPhase::Began);
  Step();
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), 1);
  In().InjectTouch(2, {640, 360}, TouchPhase::Ended);
  Step();
  EXPECT_FLOAT_EQ(VirtualAxisManager::GetAxis("Vertical"), 0);
}

}  // namespace
}  // namespace engine
