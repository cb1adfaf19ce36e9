/*
 * Turns JSON text into a GameDataTable in two stages: the library parses the syntax, then
 * ParseDocument walks the tree and checks the content. The helpers carry a path such as
 * "/items/3/fields/speed" down with them and throw ContentError at the first fault. Parse catches
 * these and the library's exceptions and turns them into an error text that starts with the
 * origin. LoadFile only reads the file and hands it to Parse.
 */
#include "engine/gamedata/GameDataLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonNesting.h"
#include "engine/object/JsonNumbers.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

// A content fault, with the path of the offending JSON value.
struct ContentError : std::runtime_error {
  ContentError(const std::string& path, const std::string& what) : std::runtime_error(path + ": " + what) {}
};

// For an "x" at offset 3 of "{\n x" the parser reports byte 4; the three bytes before it are
// counted, giving 2:2. Columns count bytes, so a multi-byte character advances by more than one.
std::string LineAndColumn(std::string_view text, std::size_t byte) {
  // nlohmann counts the byte after the one that failed.
  std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

// The reference points into the document, so it is valid only as long as the JSON value lives.
const std::string& Text(const Json& json, const std::string& path, std::string_view what) {
  if (!json.is_string()) throw ContentError(path, std::string(what) + " must be a string");
  return json.get_ref<const std::string&>();
}

// Expects an array; an empty one gives an empty list.
std::vector<std::string> Texts(const Json& json, const std::string& path) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < json.size(); ++i)
    texts.push_back(Text(json[i], path + "/" + std::to_string(i), "a list entry"));
  return texts;
}

// The JSON type alone picks the variant's alternative: 22 becomes an int and 22.0 a float,
// whatever the field is called.
GameDataValue ParseValue(const Json& json, const std::string& path) {
  switch (json.type()) {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      // Unsigned values are compared as unsigned, because one above the signed 64-bit range would
      // turn negative if read as signed and slip past the upper limit. 2147483647 passes,
      // 2147483648 does not.
      if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                    : json.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                          json.get<std::int64_t>() > std::numeric_limits<int>::max())
        throw ContentError(path, "int out of 32-bit range");
      return static_cast<int>(json.get<std::int64_t>());
    }
    case Json::value_t::number_float: {
      float value = 0;
      if (!engine::json::ToFloat(json, value)) throw ContentError(path, "float out of range");
      return value;
    }
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::array: return Texts(json, path);
    case Json::value_t::object:
      // The size test makes the marker the sole member, so an object with "color" and anything
      // else falls through to the error below.
      if (json.size() == 1 && json.contains("color")) {
        Color color;
        if (!ColorFromHex(Text(json["color"], path + "/color", "a colour"), color))
          throw ContentError(path + "/color", "a colour must be 8 hex digits RRGGBBAA");
        return color;
      }
      if (json.size() == 1 && json.contains("ref")) return GameDataRef{Text(json["ref"], path + "/ref", "a reference")};
      if (json.size() == 1 && json.contains("refs")) {
        if (!json["refs"].is_array()) throw ContentError(path + "/refs", "a reference list must be an array");
        return GameDataRefList{Texts(json["refs"], path + "/refs")};
      }
      throw ContentError(path, "an object value must be exactly one of {\"color\"}, {\"ref\"} or {\"refs\"}");
    default: throw ContentError(path, "unsupported value (null or nested array)");
  }
}

GameDataTable ParseDocument(const Json& document) {
  if (!document.is_object() || !document.contains("items") || !document["items"].is_array())
    throw ContentError("/", "the document must be an object with an \"items\" array");
  // Filled locally and returned only when complete, so a throw midway discards the items read so
  // far.
  GameDataTable table;
  const Json& items = document["items"];
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string path = "/items/" + std::to_string(i);
    const Json& entry = items[i];
    if (!entry.is_object()) throw ContentError(path, "an item must be an object");
    if (!entry.contains("key") || !entry.contains("schema") || !entry.contains("fields"))
      throw ContentError(path, "an item needs \"key\", \"schema\" and \"fields\"");
    std::string key = Text(entry["key"], path + "/key", "the item key");
    if (key.empty()) throw ContentError(path + "/key", "the item key is empty");
    GameDataItem item;
    item.schema = Text(entry["schema"], path + "/schema", "the schema");
    const Json& fields = entry["fields"];
    if (!fields.is_object()) throw ContentError(path + "/fields", "the fields must be an object");
    // The JSON object holds each name once, so emplace does not meet a name already present.
    for (const auto& [name, value] : fields.items())
      item.fields.emplace(name, ParseValue(value, path + "/fields/" + name));
    // The key is a copy of its own and stays usable for the message after the item has been moved.
    if (!table.Add(key, std::move(item))) throw ContentError(path + "/key", "duplicate item key \"" + key + "\"");
  }
  return table;
}

}  // namespace

bool GameDataLoader::Parse(std::string_view text, std::string_view origin, GameDataTable& out, std::string& error) {
  // Depth is measured on the raw text, before a tree is built from it.
  if (JsonNestingDepth(text) > kMaxJsonNesting) {
    error = std::string(origin) + ": " + JsonNestingError();
    return false;
  }
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // parse_error derives from Json::exception, so it must be caught first or its byte position
    // would be lost.
    error = std::string(origin) + ":" + LineAndColumn(text, e.byte) + ": " + e.what();
    return false;
  } catch (const Json::exception& e) {
    // A number beyond a double ("1e999") comes without a position.
    error = std::string(origin) + ": " + e.what();
    return false;
  }
  try {
    // ParseDocument throws before the assignment takes place, which leaves the caller's table as
    // it was on a content error.
    out = ParseDocument(document);
  } catch (const ContentError& e) {
    error = std::string(origin) + ": " + e.what();
    return false;
  }
  return true;
}

bool GameDataLoader::LoadFile(const std::filesystem::path& file, GameDataTable& out, std::string& error) {
  // Binary mode keeps the bytes as they are in the file, so reported positions match it.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  // An empty file inserts nothing; Parse then gets empty text and reports it as a syntax error.
  text << in.rdbuf();
  return Parse(text.str(), file.string(), out, error);
}

}  // namespace engine
