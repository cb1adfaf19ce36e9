/*
 * Reads the widget registry from JSON and offers small edits on its rows. LoadFile takes in the
 * whole file and hands the text to FromJsonText, which returns either a complete registry or null
 * with an error that starts with the file's name. Row order matters to users of the registry,
 * since a lookup by id takes the first match.
 */
#include "ui/widget/WidgetDatabase.h"

#include <algorithm>
#include <fstream>
#include <locale>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace {

// Registry rows hold no object or asset references.
struct PlainContext : engine::SerializeContext {
  // Rows consist of an enum, a string and two flags, so these answers just satisfy the interface.
  engine::Object* ResolveLocal(long long) override { return nullptr; }
  long long LocalIdOf(const engine::Object*) override { return -1; }
  std::shared_ptr<engine::Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
};

}  // namespace

std::shared_ptr<WidgetDatabase> WidgetDatabase::FromJsonText(const std::string& text, const std::string& where,
                                                             std::string& error) {
  // The last argument turns exceptions off; bad text comes back as a discarded value, tested next.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return error = where + ": not JSON", nullptr;
  if (!j.is_object()) return error = where + ": expected {\"database\": [...]}", nullptr;
  auto db = std::make_shared<WidgetDatabase>();
  // A missing or null list counts as an empty registry, not as an error.
  if (!j.contains("database") || j["database"].is_null()) return db;  // created empty
  PlainContext ctx;
  std::string inner;
  // One bad row rejects the whole file; the partly filled registry is dropped with db.
  if (!engine::FieldTraits<std::vector<WidgetData>>::FromJson(db->database, j["database"], ctx, inner))
    return error = where + ": database: " + inner, nullptr;
  return db;
}

void WidgetDatabase::Remove(const WidgetData& data) {
  // A row has to match in all four fields, and only the first match goes; an identical second row
  // stays.
  auto it = std::find_if(database.begin(), database.end(), [&](const WidgetData& d) {
    return d.Id == data.Id && d.perfabPath == data.perfabPath && d.PoolOnLoad == data.PoolOnLoad &&
           d.dialogWidget == data.dialogWidget;
  });
  if (it != database.end()) database.erase(it);
}

void WidgetDatabase::RemoveAt(int index) {
  if (index >= 0 && index < COUNT()) database.erase(database.begin() + index);
}

// The pointer leads into the vector, so adding, removing or sorting rows can make it stale.
const WidgetData* WidgetDatabase::GameUI(int index) const {
  return index >= 0 && index < COUNT() ? &database[static_cast<size_t>(index)] : nullptr;
}

void WidgetDatabase::SortAlphabeticallyAtoZ() {
  const auto& collate = std::use_facet<std::collate<char>>(std::locale());
  // Names are compared by the global locale's rules. The stable sort keeps rows with the same id
  // in their order, so the one a lookup finds first stays first.
  std::stable_sort(database.begin(), database.end(), [&](const WidgetData& a, const WidgetData& b) {
    const std::string x = engine::EnumName(a.Id), y = engine::EnumName(b.Id);
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
  });
}

std::shared_ptr<engine::Asset> WidgetDatabase::LoadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) return error = "cannot read " + file.string(), nullptr;
  std::stringstream s;
  // An empty file yields empty text, which the parser then refuses as not JSON.
  s << in.rdbuf();
  return FromJsonText(s.str(), file.string(), error);
}
