// A promotion window's canvas following the screen's orientation, and the aspect fit of a video or picture.
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Screen.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "promotion/game/PromotVideoFit.h"
#include "promotion/library/PromotCanvasOrientation.h"

namespace {

using engine::ScreenOrientation;
using Vorbel::PromotCanvasOrientation;
using Vorbel::ScreenOrientationConfig;

// Builds a landscape window on a landscape screen, with one object in each orientation set and a
// counter on the change event. Tests finish the settings first and then activate the window.
class CanvasOrientation : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    canvas = engine::GameObject::Create("window");
    // Switched off before the components are added, so the orientation component does not start
    // working before its fields are filled in.
    canvas->SetActive(false);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Landscape like the 1280 x 720 screen, so the first frame finds nothing to turn.
    scaler->referenceResolution = {1920, 1080};
    portrait = engine::GameObject::Create("portrait");
    landscape = engine::GameObject::Create("landscape");
    orientation = canvas->AddComponent<PromotCanvasOrientation>();
    orientation->portraitStateItems = {portrait};
    orientation->landscapeStateItems = {landscape};
    orientation->_canvasOrientationChangeEvent.AddListener([this] { ++changes; });
  }
  engine::GameObject *canvas = nullptr, *portrait = nullptr, *landscape = nullptr;
  engine::CanvasScaler* scaler = nullptr;
  PromotCanvasOrientation* orientation = nullptr;
  int changes = 0;
};

TEST_F(CanvasOrientation, TurningTheScreenSwapsTheReferenceAfterThePauseAndSwitchesTheSets) {
  canvas->SetActive(true);
  // The first frame switches the two sets to suit the screen but raises no event, because the
  // event reports a change of the canvas.
  Step();
  EXPECT_EQ(changes, 0);  // the canvas already matched the screen
  EXPECT_TRUE(landscape->activeSelf());
  EXPECT_FALSE(portrait->activeSelf());

  engine::Screen::SetResolution(720, 1280, false);
  // The two advances bracket the pause: after 0.5 seconds the old reference still stands, and
  // after 1.1 in all the width and height have been exchanged, 1920 x 1080 becoming 1080 x 1920.
  Advance(0.5f);
  EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1920, 1080));  // still in the pause
  Advance(0.6f);
  EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1080, 1920));
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(orientation->canvasOrientation(), ScreenOrientation::Portrait);
  // The flag must be down again once the turn is complete.
  EXPECT_FALSE(orientation->inChangeCanvasOrientation);
}

TEST_F(CanvasOrientation, WithoutAScalerTheSetsFollowTheScreen) {
  // The fixture's own window stays inactive here, so only this component switches the two shared
  // objects.
  auto* bare = engine::GameObject::Create("bare");
  auto* follow = bare->AddComponent<PromotCanvasOrientation>();
  follow->portraitStateItems = {portrait};
  follow->landscapeStateItems = {landscape};
  // The screen turns before the component's first frame, so one Step is enough and no pause has to
  // be waited out.
  engine::Screen::SetResolution(720, 1280, false);
  Step();
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());
}

TEST_F(CanvasOrientation, AnAutomaticTargetThatAllowsOnlyPortraitRotatesTheDeviceFirst) {
  orientation->setDeviceOrientation = true;
  // Only this one flag is raised. The target must be complete before the window is activated,
  // because the device is set during activation: the checks below run without a Step.
  orientation->targetScreenOrientation.autorotateToPortrait = true;
  canvas->SetActive(true);
  engine::Device& device = runtime().GetDevice();
  // The device stays in automatic rotation and is held to portrait by its flags, not by a fixed
  // orientation.
  EXPECT_EQ(device.RequestedOrientation(), ScreenOrientation::AutoRotation);
  EXPECT_TRUE(device.autorotateToPortrait);
  EXPECT_FALSE(device.autorotateToLandscapeLeft);
  EXPECT_FALSE(device.autorotateToLandscapeRight);
}

struct ClampCase {
  ScreenOrientation in, out;
};

TEST(ScreenOrientationConfigRecord, BothLandscapesAndBothPortraitsCountAsOne) {
  // Each pair folds onto one member, LandscapeLeft or Portrait. AutoRotation and Unknown belong to
  // no pair and come back unchanged.
  for (const ClampCase c : {ClampCase{ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft},
                            ClampCase{ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
                            ClampCase{ScreenOrientation::PortraitUpsideDown, ScreenOrientation::Portrait},
                            ClampCase{ScreenOrientation::AutoRotation, ScreenOrientation::AutoRotation},
                            ClampCase{ScreenOrientation::Unknown, ScreenOrientation::Unknown}})
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(c.in), c.out) << engine::EnumName(c.in);

  ScreenOrientationConfig upsideDownOnly;
  upsideDownOnly.autorotateToPortraitUpsideDown = true;
  // Only the upside-down flag is set, yet Portrait is available, because either flag of a pair
  // admits both of its members.
  EXPECT_TRUE(upsideDownOnly.IsAvailableOrientation(ScreenOrientation::Portrait));
  EXPECT_FALSE(upsideDownOnly.IsAvailableOrientation(ScreenOrientation::LandscapeRight));
  // A fixed orientation takes precedence over the flags: the upside-down flag is still set, but
  // that orientation is now refused.
  upsideDownOnly.orientation = ScreenOrientation::LandscapeLeft;
  EXPECT_FALSE(upsideDownOnly.IsAvailableOrientation(ScreenOrientation::PortraitUpsideDown));
  upsideDownOnly.tempName = "window";
  // The last of the four values is the upside-down flag, the only one raised.
  EXPECT_EQ(upsideDownOnly.ToString(), "window Config LandscapeLeft:False,False,False,True");
}

// ---- aspect fit -------------------------------------------------------------------------------------------------

using Fit = Vorbel::PromotVideoAspectAdjust::AspectAdjustType;

// The area is the input and size the expected result; the source size is the same for every case.
struct FitCase {
  Fit type;
  engine::Vector2 area, size;
};

class VideoFit : public engine::testing::RuntimeFixture {};

TEST_F(VideoFit, EachWayFitsA1280By720SourceAndRoundsUp) {
  auto* adjust = engine::GameObject::Create("fit")->AddComponent<Vorbel::PromotVideoAspectAdjust>();
  // The scales here are 320 / 1280 = 0.25 across and 360 / 720 = 0.5 down. Inside takes the
  // smaller, giving 320 x 180, outside the larger, giving 640 x 360, and between lands halfway at
  // 480 x 270. NoScaling returns the area itself, not the source size. In the last case the width
  // 355.6 rounds up to 356.
  for (const FitCase& c : {FitCase{Fit::NoScaling, {320, 360}, {320, 360}},
                           FitCase{Fit::FitVertically, {320, 360}, {640, 360}},
                           FitCase{Fit::FitHorizontally, {320, 360}, {320, 180}},
                           FitCase{Fit::FitInside, {320, 360}, {320, 180}},
                           FitCase{Fit::FitOutside, {320, 360}, {640, 360}},
                           FitCase{Fit::FitBetweenInsideAndOutSide, {320, 360}, {480, 270}},
                           // 200 / 720 is not exact in single precision: one unit more.
                           FitCase{Fit::FitVertically, {320, 200}, {356, 201}}}) {
    adjust->adjustType = c.type;
    EXPECT_EQ(adjust->Fit(c.area, {1280, 720}), c.size) << engine::EnumName(c.type) << " " << c.area.y;
  }
}

TEST_F(VideoFit, TheImageTakesTheFitOfItsTexturesSizeAndKeepsTheLastOneWithoutIt) {
  auto* area = engine::GameObject::Create("area")->AddComponent<engine::RectTransform>();
  area->SetSizeDelta({320, 360});
  auto* image = engine::GameObject::Create("image");
  auto* rect = image->AddComponent<engine::RectTransform>();
  auto* raw = image->AddComponent<engine::RawImage>();
  // 128 x 72 in a 320 x 360 area scales by 2.5 across or 5 down; FitInside takes 2.5, which gives
  // 320 x 180.
  raw->texture = std::make_shared<engine::Texture2D>(128, 72, engine::TextureFormat::RGB24, false);
  auto* adjust = engine::GameObject::Create("fit")->AddComponent<Vorbel::PromotVideoAspectAdjust>();
  adjust->adjustType = Fit::FitInside;
  adjust->limitAreaRect = engine::Ref<engine::RectTransform>(area);
  adjust->videoImage = engine::Ref<engine::RawImage>(raw);
  // The fit is applied during the frame, so the size can be read only after a Step.
  Step();
  EXPECT_EQ(adjust->videoSourceSize, engine::Vector2(128, 72));
  EXPECT_EQ(rect->rect().width, 320);
  EXPECT_EQ(rect->rect().height, 180);
  // The source size is what is kept, not the fitted size. With the area doubled, the image still
  // follows it: 128 x 5 = 640.
  raw->texture = nullptr;
  area->SetSizeDelta({640, 720});
  Step();
  EXPECT_EQ(adjust->videoSourceSize, engine::Vector2(128, 72));
  EXPECT_EQ(rect->rect().width, 640);
}

}  // namespace
