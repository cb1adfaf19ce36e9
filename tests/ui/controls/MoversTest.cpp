// Small movers: the toggle mirror, the marker mover, the gradient colour run and the steady spin.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/controls/ColorAniamtion.h"
#include "ui/controls/ONOFF.h"
#include "ui/controls/RotationAnimation.h"
#include "ui/controls/UIContrMover.h"

namespace controls_test {
namespace {

// Drives four small components through a live runtime and reads back what they did to images and
// transforms. The fixture hands out rects parented under one canvas; a test attaches a component
// to such a rect, wires its public fields by hand and lets frames or time pass. Work done by a
// direct call is read at once, while work done per frame or on a timer is read after Step or
// Advance.
class Movers : public engine::testing::RuntimeFixture {
 protected:
  engine::RectTransform* Rect(const std::string& name) {
    // The canvas is built on the first call and reused by later ones, so the rects of one test are
    // siblings.
    if (!canvas) {
      canvas = engine::GameObject::Create("Canvas");
      canvas->AddComponent<engine::Canvas>();
    }
    auto* r = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    r->SetParent(canvas->transform(), false);
    return r;
  }
  engine::GameObject* canvas = nullptr;
};

TEST_F(Movers, TheMirrorFollowsItsToggleEveryFrame) {
  auto* g = Rect("Switch")->gameObject();
  auto* toggle = g->AddComponent<engine::Toggle>();
  auto* mirror = g->AddComponent<ONOFF>();
  mirror->on = Rect("On")->gameObject()->AddComponent<engine::Image>();
  mirror->off = Rect("Off")->gameObject()->AddComponent<engine::Image>();
  Step();
  EXPECT_TRUE(mirror->on->gameObject()->activeSelf());
  EXPECT_FALSE(mirror->off->gameObject()->activeSelf());
  toggle->SetIsOn(false);
  Step();
  EXPECT_FALSE(mirror->on->gameObject()->activeSelf());
  EXPECT_TRUE(mirror->off->gameObject()->activeSelf());
}

TEST_F(Movers, TheMarkerMoverPlacesItsImageByAFraction) {
  auto* mover = Rect("Mover")->gameObject()->AddComponent<UIContrMover>();
  mover->downPoint = Rect("Down");
  mover->upPoint = Rect("Up");
  mover->downPoint->SetAnchoredPosition({0, -100});
  mover->upPoint->SetAnchoredPosition({0, 100});
  auto* image = Rect("Knob")->gameObject()->AddComponent<engine::Image>();
  image->rectTransform()->SetAnchoredPosition({7, 0});
  mover->moverImage = image;
  // The fraction runs from the down point to the up point: -100 + 0.75 * 200 = 50. Only y is taken
  // from the points; x keeps the image's own 7.
  mover->FreshPositionWithValue(0.75f);
  EXPECT_EQ(image->rectTransform()->anchoredPosition(), (engine::Vector2{7, 50}));
  EXPECT_FLOAT_EQ(mover->pecent, 0.01f) << "the fraction given is not kept";
  mover->pecent = 0.25f;
  // The coroutine places the image in its first run, before any time passes: -100 + 0.25 * 200 =
  // -50.
  mover->StartCoroutine("DOUpdate");
  EXPECT_FLOAT_EQ(image->rectTransform()->anchoredPosition().y, -50);
  // The running coroutine picks up the new fraction, not the assignment, so the clock must move
  // before the image is read.
  mover->pecent = 1;
  Advance(0.15f);
  EXPECT_FLOAT_EQ(image->rectTransform()->anchoredPosition().y, 100) << "refreshed every dtime of game time";
}

TEST_F(Movers, ColourRunsAlongItsGradientAndSpinsTurnSteadily) {
  auto* image = Rect("Glow")->gameObject()->AddComponent<engine::Image>();
  auto* glow = image->gameObject()->AddComponent<ColorAniamtion>();
  glow->item = image;
  glow->colorGradient = engine::Gradient({{engine::Color{1, 0, 0, 1}, 0}, {engine::Color{0, 0, 1, 1}, 1}}, {{1, 0}});
  glow->loopCount = 1;
  Step();
  EXPECT_NEAR(image->color.r, 1.0f, 0.05f);
  Advance(0.5f);
  EXPECT_NEAR(image->color.r, 0.5f, 0.05f);
  EXPECT_NEAR(image->color.b, 0.5f, 0.05f);
  glow->EndTween();
  const float stopped = glow->currentValue;
  Advance(0.3f);
  EXPECT_FLOAT_EQ(glow->currentValue, stopped);

  auto* spinner = Rect("Spinner");
  auto* spin = spinner->gameObject()->AddComponent<RotationAnimation>();
  spin->item = spinner;
  spin->endValue = {0, 0, -360};
  // -360 is the same orientation as 0, so the spin has to run through the whole angle instead of
  // taking the shortest way.
  spin->rotateMode = engine::RotateMode::FastBeyond360;
  Step();
  Advance(0.25f);
  // A quarter of the way is -90 degrees, which reads back as 270; the slack of 8 allows for whole
  // frames.
  EXPECT_NEAR(spinner->localEulerAngles().z, 270, 8) << "about a quarter turn clockwise";
}

}  // namespace
}  // namespace controls_test
