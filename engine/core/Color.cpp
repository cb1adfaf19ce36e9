/*
 * Converts colours between RGB, HSV and text, and blends 8-bit colours. Formatting goes through
 * Color32, so channels are clamped and rounded to bytes before they become hex digits. Parsing
 * reads hex digits after a "#" or looks the text up in a fixed name table, and writes its result
 * only on success.
 */
#include "engine/core/Color.h"

#include <array>

namespace engine {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// The names rich text and data files may use instead of hexadecimal.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

// Gives the digit's value, 0 to 15, or -1, which the parser uses to reject the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') {
      x = static_cast<char>(x - 'A' + 'a');
    }
    if (y >= 'A' && y <= 'Z') {
      y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

// High digit first: 165 is 10 * 16 + 5 and becomes "A5".
void AppendHex(std::string& out, std::uint8_t value) {
  constexpr char digits[] = "0123456789ABCDEF";
  out += digits[value >> 4];
  out += digits[value & 15];
}

}  // namespace

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  if (s == 0.0f) {
    const float grey = hdr ? v : Mathf::Clamp01(v);
    return {grey, grey, grey, 1.0f};
  }
  const float hue = Mathf::Repeat(h, 1.0f) * 6.0f;
  // The whole part of hue selects a sixth of the colour circle. The clamp keeps a hue that rounds
  // up to 6 in the last sector.
  const int sector = Mathf::Clamp(static_cast<int>(std::floor(hue)), 0, 5);
  const float fraction = hue - static_cast<float>(sector);
  // p is the lowest channel, q falls and t rises across the sector. For h = 0.75, s = 1, v = 1 the
  // hue is 4.5, so sector 4 with fraction 0.5 gives (t, p, v) = (0.5, 0, 1).
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * fraction);
  const float t = v * (1.0f - s * (1.0f - fraction));
  Color result;
  switch (sector) {
    case 0: result = {v, t, p, 1.0f}; break;
    case 1: result = {q, v, p, 1.0f}; break;
    case 2: result = {p, v, t, 1.0f}; break;
    case 3: result = {p, q, v, 1.0f}; break;
    case 4: result = {t, p, v, 1.0f}; break;
    default: result = {v, p, q, 1.0f}; break;
  }
  if (!hdr) {
    result = {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b), 1.0f};
  }
  return result;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
  const float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; returning 0 here also avoids dividing by a zero delta.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue is measured in sixths of the circle from the largest channel: red at 0, green at 2, blue
  // at 4. For (0.5, 0, 1) it is 4 + 0.5 = 4.5, so h becomes 0.75. Red with more blue than green
  // comes out negative and is wrapped below.
  float hue = 0.0f;
  if (max == rgb.r) {
    hue = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    hue = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    hue = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h = Mathf::Repeat(hue / 6.0f, 1.0f);
  // Wrapping a tiny negative hue can round up to 1, which is the same hue as 0.
  if (h >= 1.0f) {
    h = 0.0f;
  }
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
  const auto channel = [t](std::uint8_t x, std::uint8_t y) {
    const float value = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    // The cast drops the fraction, so halfway from 0 to 255 gives 127, whereas converting a Color
    // rounds. The clamp is needed because t may lie outside 0..1.
    return static_cast<std::uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

namespace ColorUtility {

std::string ToHtmlStringRGB(Color color) {
  const Color32 c(color);
  std::string out;
  out.reserve(6);
  AppendHex(out, c.r);
  AppendHex(out, c.g);
  AppendHex(out, c.b);
  return out;
}

std::string ToHtmlStringRGBA(Color color) {
  const Color32 c(color);
  std::string out = ToHtmlStringRGB(color);
  AppendHex(out, c.a);
  return out;
}

bool TryParseHtmlString(std::string_view text, Color& out) {
  if (text.empty()) {
    return false;
  }
  if (text.front() != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoreCaseAscii(text, named.name)) {
        out = named.value;
        return true;
      }
    }
    return false;
  }
  const std::string_view hex = text.substr(1);
  // Checking every digit first means HexDigit cannot return -1 in the arithmetic below.
  for (const char c : hex) {
    if (HexDigit(c) < 0) {
      return false;
    }
  }
  std::uint8_t channels[4] = {0, 0, 0, 255};
  if (hex.size() == 3 || hex.size() == 4) {
    // Short form: each digit is doubled, so "#F80" is "#FF8800".
    for (std::size_t i = 0; i < hex.size(); ++i) {
      channels[i] = static_cast<std::uint8_t>(HexDigit(hex[i]) * 17);
    }
  } else if (hex.size() == 6 || hex.size() == 8) {
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      channels[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    }
  } else {
    // Other lengths fail here, including a lone "#", which passes the digit check with nothing to
    // test.
    return false;
  }
  out = Color32(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace ColorUtility

}  // namespace engine
