/*
 * Names the kinds of field values and converts colours to and from eight hex digits, in the order
 * red, green, blue, alpha.
 */
#include "engine/gamedata/GameDataItem.h"

namespace engine {

std::string_view GameDataKindName(const GameDataValue& value) {
  // Indexed by the variant's alternative, so the order must match GameDataValue; a new alternative
  // needs its name at the same place.
  static constexpr std::string_view names[] = {"bool",   "int",       "float",       "string",
                                               "colour", "reference", "string list", "reference list"};
  return names[value.index()];
}

bool ColorFromHex(std::string_view hex, Color& out) {
  if (hex.size() != 8) return false;
  std::uint8_t bytes[4];
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    for (char c : hex.substr(static_cast<std::size_t>(i) * 2, 2)) {
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) return false;
      // For "C8" this gives 12, then 12 * 16 + 8 = 200. The output is assigned only after all four
      // bytes are read, so bad text leaves it unchanged.
      value = value * 16 + digit;
    }
    bytes[i] = static_cast<std::uint8_t>(value);
  }
  out = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::string ColorToHex(Color color) {
  static constexpr char digits[] = "0123456789ABCDEF";
  Color32 c = color;
  std::string hex;
  for (std::uint8_t byte : {c.r, c.g, c.b, c.a}) {
    hex.push_back(digits[byte >> 4]);
    hex.push_back(digits[byte & 15]);
  }
  return hex;
}

}  // namespace engine
