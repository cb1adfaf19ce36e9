#include "core/layout/EasyPrefabExData.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace {
// The field kind each tag writes into; other tags are left to the subclasses.
const char* FieldKindOf(const std::string& tag) {
  if (tag == "System.Boolean") return "bool";
  if (tag == "System.Int32") return "int";
  if (tag == "System.Single") return "float";
  if (tag == "System.String") return "string";
  if (tag == "List.System.Boolean") return "List<bool>";
  if (tag == "List.System.Int32") return "List<int>";
  if (tag == "List.System.Single") return "List<float>";
  return nullptr;
}

// The texts of the stored format, read the way the format's writer wrote them: a bool is "True" or "False" in any
// case and nothing else, numbers are whole texts in the invariant form, and a list piece must convert too (an empty
// piece is an error, not a zero).
bool ParseBool(std::string_view text, nlohmann::json& out) {
  if (engine::Strings::EqualsIgnoreCase(text, "true")) return out = true, true;
  if (engine::Strings::EqualsIgnoreCase(text, "false")) return out = false, true;
  return false;
}

bool ParseInt(std::string_view text, nlohmann::json& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  return out = value, true;
}

bool ParseFloat(std::string_view text, nlohmann::json& out) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  if (!std::isfinite(value)) return false;
  return out = value, true;
}

using PieceParser = bool (*)(std::string_view, nlohmann::json&);

PieceParser ParserOf(const std::string& tag) {
  if (tag == "System.Boolean" || tag == "List.System.Boolean") return ParseBool;
  if (tag == "System.Int32" || tag == "List.System.Int32") return ParseInt;
  if (tag == "System.Single" || tag == "List.System.Single") return ParseFloat;
  return nullptr;
}

// A field set through its codec from the parsed value, so the codec's own checks apply as for authored files.
class NoContext : public engine::SerializeContext {
 public:
  engine::Object* ResolveLocal(long long) override { return nullptr; }
  long long LocalIdOf(const engine::Object*) override { return -1; }
  std::shared_ptr<engine::Asset> LoadAsset(const std::string&, std::type_index) override { return nullptr; }
};

bool Convert(const std::string& tag, const std::string& text, nlohmann::json& out) {
  if (tag == "System.String") return out = text, true;
  const PieceParser parse = ParserOf(tag);
  if (!tag.starts_with("List.")) return parse(EasyPrefabExData::Trim(text), out);
  out = nlohmann::json::array();
  try {
    for (nlohmann::json& piece : EasyPrefabExData::StringToList<nlohmann::json>(text, [parse](std::string_view s) {
           nlohmann::json value;
           if (!parse(s, value)) throw std::invalid_argument("bad list piece");
           return value;
         }))
      out.push_back(std::move(piece));
  } catch (const std::invalid_argument&) {
    return false;
  }
  return true;
}
}  // namespace

void EasyPrefabExData::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  const std::string objectName = name();
  for (const auto& data : list) {
    const engine::TypeInfo* owner = nullptr;
    const engine::FieldInfo* field = GetType().FindField(data.Name, owner);
    if (!field) {
      engine::Log::Info(objectName + " didn't have a field :(" + data.Name + ")");
      continue;
    }
    const char* kind = FieldKindOf(data.type);
    if (!kind) continue;
    std::string error;
    nlohmann::json value;
    NoContext context;
    void* address = field->address(owner->Adjust(this));
    const bool ok = field->TypeName() == kind && Convert(data.type, data.value, value) &&
                    field->codec->fromJson(address, value, context, error);
    if (!ok)
      engine::Log::Error(objectName + " -> Field Name " + data.Name + " Set Value Error  -> type " + data.type +
                         " ->value  " + data.value);
  }
}
