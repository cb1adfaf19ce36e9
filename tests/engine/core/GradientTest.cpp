#include "engine/core/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColor(const Color& c, const Color& want, float at) {
  EXPECT_NEAR(c.r, want.r, 1e-5f) << "at " << at;
  EXPECT_NEAR(c.g, want.g, 1e-5f) << "at " << at;
  EXPECT_NEAR(c.b, want.b, 1e-5f) << "at " << at;
  EXPECT_NEAR(c.a, want.a, 1e-5f) << "at " << at;
}

TEST(GradientTest, BlendsAndHoldsColourAndAlphaApart) {
  // Red at 0.25 to blue at 0.75; alpha from 0 at 0 to 1 at 0.5.
  Gradient g({{Color{0, 0, 1, 1}, 0.75f}, {Color{1, 0, 0, 1}, 0.25f}}, {{0, 0}, {1, 0.5f}});
  struct Case {
    float t;
    Color blend, fixed;
  };
  const Case cases[] = {
      {-1, {1, 0, 0, 0}, {1, 0, 0, 0}},          // held to 0
      {0.1f, {1, 0, 0, 0.2f}, {1, 0, 0, 1}},     // before the first colour key; fixed takes the next alpha key
      {0.5f, {0.5f, 0, 0.5f, 1}, {0, 0, 1, 1}},  // halfway between the colour keys; fixed takes the next key
      {0.75f, {0, 0, 1, 1}, {0, 0, 1, 1}},      {2, {0, 0, 1, 1}, {0, 0, 1, 1}},  // held to 1
  };
  for (const Case& c : cases) {
    g.mode = GradientMode::Blend;
    ExpectColor(g.Evaluate(c.t), c.blend, c.t);
    g.mode = GradientMode::Fixed;
    ExpectColor(g.Evaluate(c.t), c.fixed, c.t);
  }
}

TEST(GradientTest, DefaultIsOpaqueWhiteAndNoKeysGiveWhite) {
  ExpectColor(Gradient().Evaluate(0.3f), Color::White(), 0.3f);
  ExpectColor(Gradient({}, {}).Evaluate(0.3f), Color::White(), 0.3f);
}

}  // namespace
}  // namespace engine
