#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Linear RGBA colour with float channels, usually in 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // A warm yellow rather than pure (1,1,0), as game art has always been tuned against.
  static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Perceived brightness (Rec. 601 weights).
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const { return Mathf::Max({r, g, b}); }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  // Approximate, like the vectors.
  friend bool operator==(Color x, Color y) { return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a); }
  friend bool operator!=(Color x, Color y) { return !(x == y); }

  static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
  static Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  // Hue, saturation and value all in 0..1 (hue wraps); alpha is 1. Without hdr the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
};

// 8-bit RGBA colour, as stored in textures and written in hexadecimal.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Each channel is clamped to 0..1 and rounded to the nearest step of 1/255.
  Color32(Color c)  // NOLINT(google-explicit-constructor)
      : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }  // NOLINT

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

  static Color32 Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
  static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

 private:
  static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
  }
};

// Hexadecimal and named colours, as written in rich text and data files.
namespace ColorUtility {
// "RRGGBB" in upper case, without "#".
std::string ToHtmlStringRGB(Color color);
// "RRGGBBAA" in upper case, without "#".
std::string ToHtmlStringRGBA(Color color);
// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the common colour names ("red", "lightblue", ...), ignoring
// case. On failure returns false and leaves out untouched.
bool TryParseHtmlString(std::string_view text, Color& out);
}  // namespace ColorUtility

}  // namespace engine
