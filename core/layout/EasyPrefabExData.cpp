#include "core/layout/EasyPrefabExData.h"

#include <cctype>
#include <limits>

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

bool FitsInt32(long long v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// Whole numbers must fit the 32 bits of the tag, not only the text form.
bool IntTextsFit(const std::string& tag, const std::string& value) {
  std::string error;
  if (tag == "System.Int32") {
    long long v = 0;
    return engine::FieldTraits<long long>::FromText(v, value, error) && FitsInt32(v);
  }
  if (tag == "List.System.Int32") {
    std::vector<long long> list;
    if (!engine::FieldTraits<std::vector<long long>>::FromText(list, value, error)) return false;
    for (long long v : list)
      if (!FitsInt32(v)) return false;
  }
  return true;
}
}  // namespace

std::string_view EasyPrefabExData::Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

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
    void* address = field->address(owner->Adjust(this));
    const bool ok = field->TypeName() == kind && field->codec->fromText && IntTextsFit(data.type, data.value) &&
                    field->codec->fromText(address, data.value, error);
    if (!ok)
      engine::Log::Error(objectName + " -> Field Name " + data.Name + " Set Value Error  -> type " + data.type +
                         " ->value  " + data.value);
  }
}
