// The follow camera: snapping, tilt bounds, missing names, fade switches, shakes and the reversing view; the garage
// orbit's pitch fold and the mouse orbit's overlay events.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/GuiEvent.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/camera/CameraRotation.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/control/SmoothFollowCarBack.h"

namespace vehicles_test {

// Each test drives the camera rig from VehicleFixture by calling its methods or writing its
// fields, then reads back transforms, the current view name or the log. Step and Advance run
// frames, so smooth and delayed changes are checked after a chosen time. The tests that set
// targetSpeed call the update methods directly instead, so the value just written is the one used.
// The pitch fold needs no scene: CameraTouchCtrl is built on the stack and only Clamp is called.
class FollowCamera : public VehicleFixture {
 protected:
  void Near(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_LT(engine::Vector3::Distance(a, b), 1e-3f) << what;
  }
};

// The car's yaw of 40 plus the offset of 10 gives 50, and its pitch of 0 plus 15 gives 15. The
// distance of 7 becomes a local z of -7 on the anchor, which also takes the position offset, so
// the rig itself sits exactly on the target.
TEST_F(FollowCamera, AnUnsmoothedSelectionPutsTheRigExactlyAtItsPose) {
  car->transform()->SetEulerAngles({0, 40, 0});
  rig->target = engine::Ref<engine::Transform>(car->transform());
  SmoothFollowData d;
  d.name = "CarBack";
  d.distance = 7;
  d.angleOffset = {15, 10, 0};
  d.positionOffset = {0, 1, 0};
  rig->OverrideCamera(d);
  rig->ChangeCameraByName("CarBack", false);
  Near(rig->transform()->position(), car->transform()->position(), "rig at the target");
  Near(rig->transform()->eulerAngles(), {15, 50, 0}, "target angles + offset");
  Near(rig->AnchorPoint->localPosition(), {0, 1, -7}, "anchor at its rest");
  // The following smooth step starts from there without a jump.
  Step();
  Near(rig->AnchorPoint->localPosition(), {0, 1, -7}, "no jump after the snap");
}

TEST_F(FollowCamera, TiltStaysInItsBoundsAndReturnsWhenUnused) {
  rig->target = engine::Ref<engine::Transform>(car->transform());
  SmoothFollowData d;
  d.name = "Jumpy";
  d.useJumpRoateEffect = true;
  d.jumpRotateValue = 100;
  rig->cameraList.push_back(d);
  rig->ChangeCameraByName("Jumpy", true);
  for (int i = 0; i < 120; ++i) {
    // The vertical speed flips between -50 and 50 on each call, so the tilt is pushed towards both
    // bounds in turn.
    rig->targetSpeed = {0, i % 2 ? 50.0f : -50.0f, 0};
    rig->UpdateCamera(false);
    ASSERT_LE(rig->jumpangleOffset, 20.0f);
    ASSERT_GE(rig->jumpangleOffset, -20.0f);
  }
  rig->ChangeCameraByName("CarBack", true);
  Advance(3);
  EXPECT_NEAR(rig->jumpangleOffset, 0, 0.01f);
}

TEST_F(FollowCamera, AMissingNameChangesNothingAndSaysSo) {
  rig->ChangeCameraByName("CarBack", true);
  int events = 0;
  // The subscription comes after the valid change, so the count starts at zero and only the
  // missing name could raise it.
  rig->OnChangeCamera.Subscribe([&](engine::Transform*, const SmoothFollowData&) { ++events; });
  rig->ChangeCameraByName("NoSuchView", true);
  EXPECT_TRUE(Log().Contains("没有这个名字的摄像头."));
  EXPECT_EQ(rig->NowCameraName(), "CarBack");
  EXPECT_EQ(events, 0);
}

// The first switch is due at 0.5 s and the second, asked for at 0.2 s, at 0.7 s. At 0.55 s only
// the first has run, yet the view is already CarBack_Far, so the preset is looked up when the
// delay ends. "Side" never shows.
TEST_F(FollowCamera, TwoFadeSwitchesBothLandOnTheLaterView) {
  rig->ChangeCameraByName("CarBack", true);
  rig->ChangeCameraByNameWithFade("Side", 0.5f, 0);
  Advance(0.2f);
  rig->ChangeCameraByNameWithFade("CarBack_Far", 0.5f, 0);
  EXPECT_EQ(rig->NowCameraName(), "CarBack");
  Advance(0.35f);
  EXPECT_EQ(rig->NowCameraName(), "CarBack_Far") << "the first delayed switch takes the later preset";
  Advance(0.5f);
  EXPECT_EQ(rig->NowCameraName(), "CarBack_Far");
}

TEST_F(FollowCamera, OneShakeAtATimeAndTheCameraEndsAtItsAnchor) {
  engine::Transform* cam = rig->AnchorPoint->gameObject()->GetComponentInChildren<engine::Camera>(true)->transform();
  rig->ChangeCameraByName("FristCamera", true);
  rig->ShakeCamera(1, 10, 30, 90, false);
  EXPECT_FALSE(rig->isShaking) << "this preset takes no shakes";
  rig->ChangeCameraByName("CarBack", true);
  rig->ShakeCamera(1, 10, 30, 90, false);
  EXPECT_TRUE(rig->isShaking);
  EXPECT_TRUE(Log().Contains("Shake"));
  Advance(0.3f);
  const engine::Vector3 mid = cam->localPosition();
  // This call lands in the middle of the running shake and must not leave a second one behind.
  rig->ShakeCamera(1, 10, 30, 90, false);
  Advance(1);
  EXPECT_FALSE(rig->isShaking);
  // This compares exactly, so the shake has to put the camera back on the anchor's origin, not
  // merely near it.
  EXPECT_EQ(cam->localPosition(), engine::Vector3::Zero());
  (void)mid;
}

TEST_F(FollowCamera, ReversingViewTakesOverAndGivesBack) {
  auto* back = rig->GetComponent<SmoothFollowCarBack>();
  ASSERT_NE(back, nullptr);
  back->cameraName = "CarBack";  // the component's own default; the rig's content names its own view
  back->lastname.clear();
  back->canUse = true;
  rig->target = engine::Ref<engine::Transform>(truck->transform());
  rig->nowFollowData.name = "CarBack";  // as authored, before any view change was seen
  rig->targetSpeed = {0, 0, -3};
  back->target = engine::Ref<engine::Transform>(truck->transform());
  // At -3 m/s the speed is past the -2 threshold, so only the empty lastname holds the switch
  // back.
  back->Update();
  EXPECT_EQ(rig->NowCameraName(), "CarBack") << "nothing switches while no view was seen";
  EXPECT_FALSE(Log().Contains("没有这个名字的摄像头."));

  rig->ChangeCameraByName("Side", true);
  // The test has not written lastname since clearing it, so the component must have picked the
  // name up from the view change.
  ASSERT_EQ(back->lastname, "Side");
  rig->targetSpeed = {0, 0, -3};
  back->Update();
  EXPECT_EQ(rig->NowCameraName(), "CarBack");
  EXPECT_EQ(back->lastname, "Side") << "the reversing view keeps the view to return to";
  rig->targetSpeed = {0, 0, 1.5f};
  back->Update();
  EXPECT_EQ(rig->NowCameraName(), "CarBack") << "between -2 and 2 m/s nothing switches";
  rig->targetSpeed = {0, 0, 3};
  back->Update();
  EXPECT_EQ(rig->NowCameraName(), "Side");
}

// A plain clamp to 5..80 would turn 355 into 80 and -30 into 5, but the table wants the reverse.
// Whole turns drop out first: 725 less two turns and -355 plus one turn are both 5. Infinity and
// NaN must end at the lower limit.
TEST(GarageOrbit, PitchFoldEndsForAnyValue) {
  struct {
    float pitch, want;
  } cases[] = {{355, 5},
               {40, 40},
               {90, 80},
               {-30, 80},
               {725, 5},
               {-355, 5},
               {std::numeric_limits<float>::infinity(), 5},
               {std::numeric_limits<float>::quiet_NaN(), 5}};
  for (auto& c : cases) {
    CameraTouchCtrl orbit;
    orbit.angle = {c.pitch, 0, 0};
    orbit.Clamp();
    EXPECT_FLOAT_EQ(orbit.angle.x, c.want) << c.pitch;
  }
  // Values where whole turns no longer show in a float: the fold still ends inside the limits.
  for (float huge : {1e30f, -1e30f, 3.4e38f}) {
    // Subtracting 360 from 1e30f gives the same float back, so a loop that takes off one turn at a
    // time would never finish.
    CameraTouchCtrl orbit;
    orbit.angle = {huge, 0, 0};
    orbit.Clamp();
    EXPECT_GE(orbit.angle.x, 5) << huge;
    EXPECT_LE(orbit.angle.x, 80) << huge;
  }
  CameraTouchCtrl swing;
  swing.horizontalAngleLimit = {-30, 30};
  swing.angle = {10, 31, 0};
  swing.Clamp();
  EXPECT_FLOAT_EQ(swing.angle.y, 30);
  EXPECT_LT(swing.autoRotationSpeed, 0) << "the auto rotation bounces at the limit";
}

TEST_F(FollowCamera, MouseOrbitFollowsDragsAndTheWheel) {
  auto* g = engine::GameObject::Create("Orbit");
  auto* orbit = g->AddComponent<CameraRotation>();
  // One frame runs first so that the component has started before events arrive.
  Step();
  engine::GuiEvent drag;
  drag.type = engine::GuiEventType::MouseDrag;
  drag.delta = {100, 500};
  engine::GuiEvent::Inject(drag);
  engine::GuiEvent scroll;
  scroll.type = engine::GuiEventType::ScrollWheel;
  scroll.delta = {0, 2};
  engine::GuiEvent::Inject(scroll);
  Step();
  EXPECT_FLOAT_EQ(orbit->X, 20);
  EXPECT_FLOAT_EQ(orbit->Y, 60) << "pitch clamped to MaxY";
  // A single wheel event of 2 counts as two zoom steps, each dividing the scale by 0.99, which
  // gives about 1.0203.
  EXPECT_NEAR(g->transform()->localScale().x, 1 / (0.99f * 0.99f), 1e-4f);
  Step();
  EXPECT_FLOAT_EQ(orbit->X, 20) << "events are used once";
}

}  // namespace vehicles_test
