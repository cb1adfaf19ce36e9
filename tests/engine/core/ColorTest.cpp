/*
 * Checks colours through their conversions: float channels to bytes, HSV to RGB and back, and HTML
 * text to colour and back. Float colours may leave the range 0 to 1 during arithmetic; limits
 * apply only when they become bytes or text, or inside particular functions. Parsing is checked on
 * both sides, including that a refused text leaves the caller's colour alone.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, ToColor32ClampsAndRounds) {
  // Channels are clamped first, then scaled and rounded: 0.5 gives 127.5 and so 128, 0.2 gives 51.
  const Color32 c = Color(1.2f, -0.1f, 0.5f, 0.2f);
  EXPECT_EQ(c, Color32(255, 0, 128, 51));
  // Every byte survives the trip through float channels.
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const Color asFloat = Color32(byte, byte, byte, byte);
    EXPECT_EQ(Color32(asFloat), Color32(byte, byte, byte, byte)) << value;
  }
  const Color back = Color32(255, 0, 51, 255);
  EXPECT_EQ(back, Color(1, 0, 0.2f, 1));
}

TEST(Color, ArithmeticAndLerp) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_EQ(Color(0.5f, 0.5f, 1, 1) * Color(0.5f, 1, 0.5f, 0), Color(0.25f, 0.5f, 0.5f, 0));
  // Addition covers alpha and doesn't clamp: two opaque colours add up to alpha 2.
  EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
  // Lerp limits the factor, so 2 acts as 1.
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
  EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color(1, 1, 1, 1), 0.25f), Color(0.25f, 0.25f, 0.25f, 0.25f));
  // Unlike the conversion from float, the byte version drops the fraction: halfway to 255 is 127.5
  // and becomes 127.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
  EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
  EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
  EXPECT_EQ(Color().a, 1.0f);
  EXPECT_EQ(Color::Grey(), Color::Gray());
}

TEST(Color, HsvConversionsRoundTrip) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  const Case cases[] = {{0, 1, 1, Color::Red()},
                        {1.0f / 3.0f, 1, 1, Color::Green()},
                        {2.0f / 3.0f, 1, 1, Color::Blue()},
                        {1.0f / 6.0f, 1, 1, Color(1, 1, 0)},
                        {0, 0, 0.5f, Color(0.5f, 0.5f, 0.5f)},
                        {0.5f, 0.5f, 0.8f, Color(0.4f, 0.8f, 0.8f)}};
  // Each row is checked in both directions. The last one has its largest channel at 0.8 and its
  // smallest at 0.8 * (1 - 0.5) = 0.4. Grey has no hue of its own, and the way back must report 0
  // for it.
  for (const Case& c : cases) {
    const Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
    EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
    // Starting at -1, outside the valid range, shows that all three outputs are written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
  }
  // Hue wraps around.
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());
  // With the last argument false, a value of 2 is limited to 1.
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, false), Color::White());
}

TEST(ColorUtility, WritesUpperCaseHex) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.2f, 1, 0.5f)), "0033FF80");
  // Out-of-range channels are clamped before writing, and 0.999 * 255 = 254.7 rounds up to FF.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.999f)), "FF00FF");
}

TEST(ColorUtility, ParsesHexAndNames) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // Short forms double each digit, so 8 becomes 88 hex = 136, and a missing alpha means 255. Names
  // ignore case, and the HTML green is 128, not the full 255 of Color::Green().
  const Case cases[] = {{"#FF8000", {255, 128, 0, 255}},     {"#ff800080", {255, 128, 0, 128}},
                        {"#F80", {255, 136, 0, 255}},        {"#F808", {255, 136, 0, 136}},
                        {"red", {255, 0, 0, 255}},           {"GREEN", {0, 128, 0, 255}},
                        {"lightblue", {173, 216, 230, 255}}, {"Grey", {128, 128, 128, 255}}};
  for (const Case& c : cases) {
    Color color;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
    EXPECT_EQ(Color32(color), c.expected) << c.text;
  }
}

TEST(ColorUtility, RejectsMalformedTextAndKeepsTheColour) {
  // Covers wrong lengths (0, 5 and 7 digits), letters beyond F, a missing #, unknown names and
  // stray spaces, which are not trimmed.
  const char* bad[] = {"", "#", "#FF800", "#GG0000", "FF0000", "notacolour", "#FF00000", " red", "#FF 000"};
  for (const char* text : bad) {
    Color color = Color::Cyan();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
    EXPECT_EQ(color, Color::Cyan()) << text;
  }
}

}  // namespace
}  // namespace engine
