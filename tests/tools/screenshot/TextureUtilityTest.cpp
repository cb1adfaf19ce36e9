// The capture's picture steps: the fitted size, bilinear scaling from the pixel corner, and the logo blended
// flush into each of the nine anchors.
#include <gtest/gtest.h>

#include <memory>

#include "tools/screenshot/TextureUtility.h"

namespace {

using engine::Color32;
using engine::TextAnchor;
using engine::Texture2D;
using engine::Vector2;

// The scale starts at 1 and falls by 0.05 until the larger side is within 1920; then each side is
// cut down to a multiple of 8. For 2160x1080, 0.9 still gives 1944, so 0.85 is taken: 1836x918
// becomes 1832x912. Cutting the sides separately can shift the aspect slightly. 1280x720 already
// fits and is not enlarged, and the portrait case shows that the limit holds for the height too.
TEST(FitScreenshotSize, KeepsTheScreensAspectInFivePercentStepsAndMultiplesOfEight) {
  struct Case {
    Vector2 screen, expected;
  };
  const Case cases[] = {{{2340, 1080}, {1872, 864}}, {{2160, 1080}, {1832, 912}}, {{2560, 1440}, {1920, 1080}},
                        {{2960, 1440}, {1776, 864}}, {{1280, 720}, {1280, 720}}, {{1080, 2340}, {864, 1872}}};
  for (const auto& c : cases) {
    const Vector2 fit = TextureUtility::FitSize(c.screen, {1920, 1080});
    EXPECT_EQ(fit.x, c.expected.x) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(fit.y, c.expected.y) << c.screen.x << "x" << c.screen.y;
  }
  // The wanted aspect plays no part: only its larger side.
  const Vector2 square = TextureUtility::FitSize({2560, 1440}, {1920, 1920});
  EXPECT_EQ(square.x, 1920);
  EXPECT_EQ(square.y, 1080);
}

// Builds a picture of one colour. The cast comes before the multiplication so that the pixel count
// is worked out in size_t. The default format has no alpha channel, so a test that depends on
// alpha has to pass RGBA32.
std::shared_ptr<Texture2D> Filled(int w, int h, Color32 c, engine::TextureFormat f = engine::TextureFormat::RGB24) {
  auto t = std::make_shared<Texture2D>(w, h, f);
  t->SetPixels32(std::vector<Color32>(static_cast<size_t>(w) * h, c));
  return t;
}

TEST(ScaleTexture, SamplesAtEachTargetPixelsLowerLeftCorner) {
  // A 2x1 ramp, black to white, halved and doubled.
  auto ramp = std::make_shared<Texture2D>(2, 1, engine::TextureFormat::RGB24);
  // The second pixel differs in each channel, but the checks below read only red: 200 makes the
  // halfway sample an exact 100.
  ramp->SetPixels32({Color32(0, 0, 0, 255), Color32(200, 100, 40, 255)});
  auto wide = TextureUtility::ScaleTexture(*ramp, 4, 1);
  ASSERT_EQ(wide->PixelWidth(), 4);
  EXPECT_EQ(wide->format(), engine::TextureFormat::RGB24);
  // u = x / 4: 0 and 0.25 lie at or left of the first texel's centre (clamped), 0.5 halfway, 0.75 at the second.
  const int expectedRed[] = {0, 0, 100, 200};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(wide->GetPixel32(x, 0).r, expectedRed[x]) << x;
  // The single target pixel samples u = 0, which clamps to the black texel. Sampling at its
  // centre, u = 0.5, would give 100.
  auto narrow = TextureUtility::ScaleTexture(*ramp, 1, 1);
  EXPECT_EQ(narrow->GetPixel32(0, 0).r, 0) << "the corner, not the centre of the whole picture";
  // The same samples as the texture's own bilinear read.
  auto checker = std::make_shared<Texture2D>(3, 3, engine::TextureFormat::RGB24);
  std::vector<Color32> px;
  // Red rises from 0 to 240 while green falls from 250 to 50, so nine distinct texels stay within
  // a byte and a swapped row or column shows up.
  for (int i = 0; i < 9; ++i) px.emplace_back(static_cast<uint8_t>(i * 30), static_cast<uint8_t>(250 - i * 25), 7, 255);
  checker->SetPixels32(px);
  // 7 and 5 are not multiples of 3, so most samples fall between texels and exercise the
  // interpolation. The tolerance of 1 below leaves room for rounding.
  auto scaled = TextureUtility::ScaleTexture(*checker, 7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const Color32 want = checker->GetPixelBilinear(x / 7.0f, y / 5.0f);
      const Color32 got = scaled->GetPixel32(x, y);
      EXPECT_NEAR(got.r, want.r, 1) << x << "," << y;
      EXPECT_NEAR(got.g, want.g, 1) << x << "," << y;
    }
}

TEST(CombineTexture, LaysTheLogoFlushAgainstEachAnchorRowsFromTheBottom) {
  // A 6x5 picture and a 2x1 logo: where its two pixels land for every anchor.
  struct Case {
    TextAnchor anchor;
    int x, y;
  };
  // The offsets are the free space, 6 - 2 = 4 across and 5 - 1 = 4 up, taken as none, half or all
  // of it: 0, 2 or 4. Upper anchors get y = 4 because row 0 is the bottom one.
  const Case cases[] = {{TextAnchor::LowerLeft, 0, 0},   {TextAnchor::LowerCenter, 2, 0},
                        {TextAnchor::LowerRight, 4, 0},  {TextAnchor::MiddleLeft, 0, 2},
                        {TextAnchor::MiddleCenter, 2, 2}, {TextAnchor::MiddleRight, 4, 2},
                        {TextAnchor::UpperLeft, 0, 4},   {TextAnchor::UpperCenter, 2, 4},
                        {TextAnchor::UpperRight, 4, 4}};
  auto source = Filled(6, 5, Color32(10, 20, 30, 255));
  auto logo = Filled(2, 1, Color32(250, 250, 250, 255), engine::TextureFormat::RGBA32);
  for (const auto& c : cases) {
    auto out = TextureUtility::CombineTexture(source, logo, c.anchor, 1);
    ASSERT_NE(out, source);
    int marked = 0;
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x) {
        const bool logoHere = y == c.y && (x == c.x || x == c.x + 1);
        EXPECT_EQ(out->GetPixel32(x, y).r, logoHere ? 250 : 10) << static_cast<int>(c.anchor) << " " << x << "," << y;
        // This counts the expected cells, not the painted ones: a table entry reaching outside the
        // picture would give fewer than 2.
        marked += logoHere;
      }
    EXPECT_EQ(marked, 2);
  }
  EXPECT_EQ(source->GetPixel32(0, 0).r, 10) << "the source is left as it was";
}

// Each colour channel becomes source * (1 - a) + logo * a, with a = logo alpha / 255 * factor.
// Here a = 128 / 255, about 0.502, so red is 128, green 100 * 0.498 = 50 and blue 200 * 0.498 =
// 100. A factor of 0.5 halves a, and red drops to 64.
TEST(CombineTexture, BlendsByTheLogosAlphaTimesTheFactorAndKeepsTheSourceAlpha) {
  auto source = Filled(2, 2, Color32(0, 100, 200, 77), engine::TextureFormat::RGBA32);
  auto logo = Filled(1, 1, Color32(255, 0, 0, 128), engine::TextureFormat::RGBA32);
  auto half = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerLeft, 1);
  const Color32 p = half->GetPixel32(0, 0);
  EXPECT_NEAR(p.r, 128, 1);
  EXPECT_NEAR(p.g, 50, 1);
  EXPECT_NEAR(p.b, 100, 1);
  EXPECT_EQ(p.a, 77);
  auto faint = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerLeft, 0.5f);
  EXPECT_NEAR(faint->GetPixel32(0, 0).r, 64, 1);
  // Without a logo the very source object comes back, not a copy, so a caller must not assume that
  // the result is a separate texture.
  EXPECT_EQ(TextureUtility::CombineTexture(source, nullptr, TextAnchor::LowerLeft, 1), source);
  // A logo larger than the picture keeps to the part on it.
  auto big = Filled(4, 4, Color32(255, 255, 255, 255), engine::TextureFormat::RGBA32);
  auto covered = TextureUtility::CombineTexture(source, big, TextAnchor::UpperRight, 1);
  EXPECT_EQ(covered->GetPixel32(1, 1).r, 255);
}

// Alpha combines as a + b - a * b: 0.5 + 0.5 - 0.25 = 0.75. The colour is 0.2 * 0.75 + 1 * 0.25 =
// 0.4. The index counts whole rows first: 3 * 6 + 2 = 20.
TEST(CombineHelpers, Formulas) {
  EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineAlpha(0.5f, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(TextureUtility::CaculateCombineRGB(0.2f, 1, 1, 0.25f), 0.4f);
  EXPECT_EQ(TextureUtility::LengthIndex(6, 5, 2, 3), 20);
  // The fractional size is truncated, not rounded: 3.9 becomes 3. The result is RGB24, so the
  // alpha of 0.2 is not stored.
  auto solid = TextureUtility::CreateColorTexture(engine::Color(1, 0, 0, 0.2f), Vector2{3.9f, 2.2f});
  EXPECT_EQ(solid->PixelWidth(), 3);
  EXPECT_EQ(solid->PixelHeight(), 2);
  EXPECT_EQ(solid->format(), engine::TextureFormat::RGB24);
}

}  // namespace
