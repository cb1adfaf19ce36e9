/*
 * Converts field values to and from JSON and text. Readers return false, or AssetSource::Invalid,
 * and explain the problem in an error string where they have one; asset and object references go
 * through the SerializeContext, which turns them into paths, slots or file-local ids and back.
 * RecordFromJson and RecordToJson tie the rest together by walking a type's reflected fields and
 * calling each field's codec, so nested records recurse through the same path.
 */
#include "engine/object/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/object/JsonNumbers.h"
#include "engine/object/TypeInfo.h"

namespace engine::codec {

namespace {
// Strips spaces and tabs only, not line breaks, and returns a view into the caller's text.
std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}
}  // namespace

// Leaves out untouched when the text is neither form, so a default set beforehand survives.
bool ParseBool(std::string_view text, bool& out) {
  text = Trimmed(text);
  if (Strings::EqualsIgnoreCase(text, "true") || text == "1") return out = true, true;
  if (Strings::EqualsIgnoreCase(text, "false") || text == "0") return out = false, true;
  return false;
}

bool ParseLong(std::string_view text, long long& out) {
  text = Trimmed(text);
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12a" stops after 12 and returns false. By then out may
  // already hold 12, so read it only on success.
  return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool ParseDouble(std::string_view text, double& out) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  // from_chars ignores the locale, so the decimal separator is always a point. It also accepts
  // "inf" and "nan", so a caller that needs a finite number has to check.
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

std::string DoubleText(double v) {
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back to the same value,
  // which fits easily in 64 characters.
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, p);
}

// Kept apart from DoubleText because the shortest text depends on the type: 0.1f gives "0.1" here,
// but widened to double it would give "0.10000000149011612".
std::string FloatText(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, p);
}

// Takes a list of exactly count numbers, or an object with the first count keys of x, y, z, w;
// other keys are ignored. Elements are written as they are read, so a failure at the third leaves
// the first two changed.
bool FloatsFromJson(const nlohmann::json& j, float* out, int count, std::string& error) {
  if (j.is_array() && static_cast<int>(j.size()) == count) {
    for (int i = 0; i < count; ++i) {
      if (!json::ToFloat(j[i], out[i])) return error = "expected " + std::to_string(count) + " numbers", false;
    }
    return true;
  }
  static const char* names[] = {"x", "y", "z", "w"};
  // The limit of 4 keeps the index inside names.
  if (j.is_object() && count <= 4) {
    for (int i = 0; i < count; ++i) {
      auto it = j.find(names[i]);
      if (it == j.end() || !json::ToFloat(*it, out[i]))
        return error = "expected " + std::to_string(count) + " numbers", false;
    }
    return true;
  }
  error = "expected a list of " + std::to_string(count) + " numbers";
  return false;
}

void FloatsToJson(const float* in, int count, nlohmann::json& out) {
  out = nlohmann::json::array();
  for (int i = 0; i < count; ++i) out.push_back(in[i]);
}

bool FloatsFromText(std::string_view text, float* out, int count, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value. Text that is
  // already JSON, such as "[1,2,3]", is used as it stands.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    // "(1, 2, 3)" or "1,2,3"
    std::string s;
    for (char c : text)
      if (c != '(' && c != ')') s.push_back(c);
    // Dropping the parentheses and adding brackets turns "(1, 2, 3)" into "[1, 2, 3]".
    j = nlohmann::json::parse("[" + s + "]", nullptr, false);
  }
  if (j.is_discarded() || !FloatsFromJson(j, out, count, error))
    return error = "expected " + std::to_string(count) + " numbers", false;
  return true;
}

// A list or an object matches no branch and comes back as a default JsonScalar.
JsonScalar ReadScalar(const nlohmann::json& j) {
  JsonScalar s;
  if (j.is_null()) {
    s.kind = JsonScalar::Kind::Null;
  } else if (j.is_boolean()) {
    s.kind = JsonScalar::Kind::Bool;
    s.boolean = j.get<bool>();
  } else if (j.is_number_integer() &&
             (!j.is_number_unsigned() ||
              j.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<long long>::max()})) {
    // Integers fill number as well, so a reader that wants a double need not tell the two kinds
    // apart. An unsigned value above the long long maximum, such as 9223372036854775808, fails the
    // test above and becomes a Number instead of wrapping to a negative.
    s.kind = JsonScalar::Kind::Integer;
    s.integer = j.get<long long>();
    s.number = j.get<double>();
  } else if (j.is_number()) {
    s.kind = JsonScalar::Kind::Number;
    s.number = j.get<double>();
  } else if (j.is_string()) {
    s.kind = JsonScalar::Kind::String;
    s.text = j.get<std::string>();
  }
  return s;
}

bool WholeInRange(const JsonScalar& s, long long lo, long long hi, long long& out) {
  if (s.kind == JsonScalar::Kind::Integer) {
    if (s.integer < lo || s.integer > hi) return false;
    out = s.integer;
    return true;
  }
  if (s.kind != JsonScalar::Kind::Number) return false;
  // The long long maximum rounds up to 9223372036854775808 as a double, so the comparison with hi
  // alone would let that value through to a cast that cannot hold it.
  const double d = s.number;
  // Compared as doubles first; ±9.2e18 keeps the cast inside a long long.
  if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi) ||
      std::fabs(d) >= 9.2e18)
    return false;
  out = static_cast<long long>(d);
  return true;
}

void WriteNull(nlohmann::json& out) { out = nullptr; }
void WriteBool(nlohmann::json& out, bool v) { out = v; }
void WriteInteger(nlohmann::json& out, long long v) { out = v; }
void WriteNumber(nlohmann::json& out, double v) { out = v; }
void WriteString(nlohmann::json& out, std::string_view v) { out = std::string(v); }

bool ListSize(const nlohmann::json& j, size_t& size, std::string& error) {
  if (!j.is_array()) return error = "expected a list", false;
  size = j.size();
  return true;
}

// The index is not checked here; it must be below the size ListSize gave.
const nlohmann::json& ListElement(const nlohmann::json& j, size_t index) { return j[index]; }

void StartList(nlohmann::json& out) { out = nlohmann::json::array(); }

// Fill the returned element before appending the next one: growing the list may move its elements
// and leave the reference dangling.
nlohmann::json& AppendToList(nlohmann::json& out) {
  out.push_back(nullptr);
  return out.back();
}

// The result tells which form the JSON had, not whether an asset was found: out is passed on as
// the context returned it, so check it separately. path is set only for Path, and err only for
// Invalid.
AssetSource AssetFromJson(const nlohmann::json& j, std::type_index type, SerializeContext& ctx,
                          std::shared_ptr<Asset>& out, std::string& path, std::string& err) {
  out.reset();
  if (j.is_null()) return AssetSource::None;
  // The slot form is tried first, so an object that has both an integer "assetSlot" and an "asset"
  // uses the slot.
  if (j.is_object() && j.contains("assetSlot") && j["assetSlot"].is_number_integer()) {
    out = ctx.AssetInSlot(j["assetSlot"].get<long long>());
    return AssetSource::Slot;
  }
  // A bare string counts as a path, the same as {"asset": path}.
  const nlohmann::json* p = j.is_object() && j.contains("asset") ? &j["asset"] : (j.is_string() ? &j : nullptr);
  if (!p || !p->is_string()) {
    err = "expected {\"asset\": path}";
    return AssetSource::Invalid;
  }
  path = p->get<std::string>();
  out = ctx.LoadAsset(path, type);
  return AssetSource::Path;
}

void AssetToJson(const std::shared_ptr<Asset>& asset, nlohmann::json& out, SerializeContext& ctx) {
  out = ctx.SaveAsset(asset);
}

// Null is a valid reference to nothing. An id that does not resolve is an error, so a broken link
// is reported instead of being read as null.
bool ObjectFromJson(Object*& out, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
  out = nullptr;
  if (j.is_null()) return true;
  if (j.is_object()) {
    auto it = j.find("ref");
    if (it != j.end() && it->is_number_integer()) {
      out = ctx.ResolveLocal(it->get<long long>());
      if (!out) return err = "no object with id " + std::to_string(it->get<long long>()) + " in this file", false;
      return true;
    }
  }
  err = "expected {\"ref\": id} or null";
  return false;
}

void ObjectToJson(const Object* o, nlohmann::json& out, SerializeContext& ctx) {
  // Both early returns leave null here, which ObjectFromJson reads back without an error.
  out = nullptr;
  if (!o) return;
  long long id = ctx.LocalIdOf(o);
  if (id == -1) return;  // outside what is written, and the writer keeps no table of outside objects
  out = nlohmann::json{{"ref", id}};
}

// Returns o itself when nothing fits, so a non-null result is no proof of a match and the caller
// has to test it again.
Object* Coerce(Object* o, const std::type_info& wanted, bool (*fits)(Object*)) {
  if (!o || fits(o)) return o;
  // An object where a component is wanted: its first component of that type; a component where the object (or a
  // sibling component) is wanted: its object, or the sibling.
  GameObject* g = dynamic_cast<GameObject*>(o);
  if (!g) {
    if (auto* c = dynamic_cast<Component*>(o)) g = c->gameObject();
  }
  if (!g) return o;
  // The object itself is preferred over its components, which are then tried in list order.
  if (fits(g)) return g;
  for (auto& c : g->Components())
    if (fits(c.get())) return c.get();
  (void)wanted;
  return o;
}

// A failing field does not stop the rest: the others are still set and the result is false. err
// keeps only the last failure, prefixed with its key, so nested records build up a path such as
// "outer: inner: expected a list". Fields whose key is absent keep their current value.
bool RecordFromJson(const TypeInfo& type, void* record, const nlohmann::json& j, SerializeContext& ctx,
                    std::string& err) {
  if (!j.is_object()) return err = "expected an object for " + type.Name(), false;
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* f = type.FindField(it.key());
    if (!f) continue;  // unknown keys of a nested record are ignored, like authored data from an older version
    std::string e;
    if (!f->codec->fromJson(f->address(record), it.value(), ctx, e)) {
      err = it.key() + ": " + e;
      ok = false;
    }
  }
  return ok;
}

void RecordToJson(const TypeInfo& type, const void* record, nlohmann::json& out, SerializeContext& ctx) {
  out = nlohmann::json::object();
  type.ForEachField([&](const TypeInfo&, const FieldInfo& f) {
    // Indexing by name creates the entry as null, and the codec then fills it in place. The
    // const_cast is there because address is given a mutable pointer.
    f.codec->toJson(f.address(const_cast<void*>(record)), out[f.name], ctx);
  });
}

}  // namespace engine::codec

namespace engine {

// Writes the path form that AssetFromJson accepts; no asset becomes null, which reads back as
// None.
nlohmann::json SerializeContext::SaveAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) return nullptr;
  return nlohmann::json{{"asset", asset->Path()}};
}

bool FieldTraits<Color>::FromJson(Color& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
  if (j.is_string()) {
    if (ColorUtility::TryParseHtmlString(j.get<std::string>(), v)) return true;
    return err = "expected a colour", false;
  }
  // Alpha starts at 1, so a list of three such as [1, 0.5, 0] gives an opaque colour. Any other
  // form needs all four parts, and an object names them x, y, z, w rather than r, g, b, a.
  float c[4] = {0, 0, 0, 1};
  if (j.is_array() && j.size() == 3) {
    if (!codec::FloatsFromJson(j, c, 3, err)) return false;
  } else if (!codec::FloatsFromJson(j, c, 4, err)) {
    return false;
  }
  v = Color{c[0], c[1], c[2], c[3]};
  return true;
}

void FieldTraits<Color>::ToJson(const Color& v, nlohmann::json& out, SerializeContext&) { out = {v.r, v.g, v.b, v.a}; }

bool FieldTraits<Color>::FromText(Color& v, std::string_view t, std::string& err) {
  // The HTML form is tried first; text it refuses is then read as four numbers.
  if (ColorUtility::TryParseHtmlString(std::string(t), v)) return true;
  return detail::FloatStructTraits<Color, 4>::FromText(v, t, err);
}

std::string FieldTraits<Color>::ToText(const Color& v) { return detail::FloatStructTraits<Color, 4>::ToText(v); }

// Takes real JSON bools only, so 0 and 1 are refused here although the text form accepts them. The
// list is built aside and moved in at the end, which leaves v unchanged on failure.
bool FieldTraits<std::vector<bool>>::FromJson(std::vector<bool>& v, const nlohmann::json& j, SerializeContext&,
                                              std::string& err) {
  if (!j.is_array()) return err = "expected a list", false;
  std::vector<bool> out;
  for (const auto& e : j) {
    if (!e.is_boolean()) return err = "expected a list of bools", false;
    out.push_back(e.get<bool>());
  }
  v = std::move(out);
  return true;
}

void FieldTraits<std::vector<bool>>::ToJson(const std::vector<bool>& v, nlohmann::json& out, SerializeContext&) {
  out = nlohmann::json::array();
  // Iterating by value turns the vector's proxy element into a plain bool, which JSON stores as
  // such.
  for (bool b : v) out.push_back(b);
}

bool FieldTraits<std::vector<bool>>::FromText(std::vector<bool>& v, std::string_view t, std::string& err) {
  std::vector<bool> out;
  for (const std::string& part : Strings::Split(t, ',', true)) {
    bool b;
    // ParseBool trims each part and ignores case, so "True, 0" works and the output of ToText
    // reads back.
    if (!codec::ParseBool(part, b)) return err = "expected a list of true/false", false;
    out.push_back(b);
  }
  v = std::move(out);
  return true;
}

std::string FieldTraits<std::vector<bool>>::ToText(const std::vector<bool>& v) {
  std::string s;
  // The comma goes before each element but the first: {true, false} becomes "True,False", and an
  // empty list gives empty text.
  for (size_t i = 0; i < v.size(); ++i) s += std::string(i ? "," : "") + (v[i] ? "True" : "False");
  return s;
}

}  // namespace engine
