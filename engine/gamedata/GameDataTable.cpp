/*
 * Keeps items in a hash map for lookup and their keys in a vector for file order. Add is the one
 * place that fills both, so KeysOf can dereference each lookup without checking it.
 */
#include "engine/gamedata/GameDataTable.h"

namespace engine {

bool GameDataTable::Add(std::string key, GameDataItem item) {
  auto [it, added] = items.try_emplace(key, std::move(item));
  if (added) order.push_back(std::move(key));
  return added;
}

const GameDataItem* GameDataTable::Find(std::string_view key) const {
  auto it = items.find(key);
  return it == items.end() ? nullptr : &it->second;
}

std::vector<std::string> GameDataTable::KeysOf(std::string_view schema) const {
  std::vector<std::string> keys;
  for (const auto& key : order)
    if (items.find(key)->second.schema == schema) keys.push_back(key);
  return keys;
}

}  // namespace engine
