#pragma once

#include "engine/gamedata/GameDataItem.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The items of a game-data asset by item key, remembering the order of the file.
class GameDataTable {
 public:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using ItemMap = std::unordered_map<std::string, GameDataItem, KeyHash, std::equal_to<>>;

  // False (and nothing changes) when the key is taken already.
  bool Add(std::string key, GameDataItem item);

  const GameDataItem* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const ItemMap& Items() const { return items; }
  // Every item key, in file order.
  const std::vector<std::string>& Keys() const { return order; }
  // The keys of the items of one schema, in file order.
  std::vector<std::string> KeysOf(std::string_view schema) const;
  std::size_t Size() const { return order.size(); }

 private:
  ItemMap items;
  std::vector<std::string> order;
};

}  // namespace engine
