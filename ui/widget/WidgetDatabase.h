#pragma once
// The widget registry, the resource "WidgetDatabase": {"database": [{"Id": "NewsPanel", "perfabPath":
// "UI/Widgets/NewsPanel", "PoolOnLoad": true, "dialogWidget": false}, ...]}. A file that does not read as that is
// refused with the fault named, and the registry is then missing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Asset.h"
#include "ui/widget/WidgetData.h"

class WidgetDatabase : public engine::Asset {
 public:
  std::vector<WidgetData> database;

  std::vector<WidgetData>& GetDatabase() { return database; }
  void Add(const WidgetData& data) { database.push_back(data); }
  void Remove(const WidgetData& data);
  void RemoveAt(int index);
  int COUNT() const { return static_cast<int>(database.size()); }
  // Null for an index outside the rows.
  const WidgetData* GameUI(int index) const;
  void SortAlphabeticallyAtoZ();

  // Reads the registry from JSON text; null (and `error`) when it does not fit.
  static std::shared_ptr<WidgetDatabase> FromJsonText(const std::string& text, const std::string& where,
                                                      std::string& error);
  // The resource loader of the registry files.
  static std::shared_ptr<engine::Asset> LoadFile(const std::filesystem::path& file, std::string& error);
};
