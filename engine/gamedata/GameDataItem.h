#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The item key of another item of the asset.
struct GameDataRef {
  std::string key;
  friend bool operator==(const GameDataRef&, const GameDataRef&) = default;
};

// Item keys of other items, in order.
struct GameDataRefList {
  std::vector<std::string> keys;
  friend bool operator==(const GameDataRefList&, const GameDataRefList&) = default;
};

// One field value of an item: bool, int, float, string, colour, reference, list of strings, list of references.
using GameDataValue =
    std::variant<bool, int, float, std::string, Color, GameDataRef, std::vector<std::string>, GameDataRefList>;

// The name of a value's kind as the asset format spells it, for error messages.
std::string_view GameDataKindName(const GameDataValue& value);

// Colours as the asset and the saved values write them: "RRGGBBAA" in hex, 8 bits a channel (either case when read).
bool ColorFromHex(std::string_view hex, Color& out);
std::string ColorToHex(Color color);

// One item of the game-data asset: its schema and its field values by field name.
struct GameDataItem {
  std::string schema;
  std::map<std::string, GameDataValue, std::less<>> fields;

  const GameDataValue* Find(std::string_view field) const {
    auto it = fields.find(field);
    return it == fields.end() ? nullptr : &it->second;
  }
};

}  // namespace engine
