#include "engine/object/FieldCodec.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"

namespace engine::codec {

namespace {
std::string_view Trimmed(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}
}  // namespace

bool ParseBool(std::string_view text, bool& out) {
  text = Trimmed(text);
  if (Strings::EqualsIgnoreCase(text, "true") || text == "1") return out = true, true;
  if (Strings::EqualsIgnoreCase(text, "false") || text == "0") return out = false, true;
  return false;
}

bool ParseLong(std::string_view text, long long& out) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size() && !text.empty();
}

bool ParseDouble(std::string_view text, double& out) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

std::string DoubleText(double v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, p);
}

std::string FloatText(float v) {
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, p);
}

bool FloatsFromJson(const nlohmann::json& j, float* out, int count, std::string& error) {
  if (j.is_array() && static_cast<int>(j.size()) == count) {
    for (int i = 0; i < count; ++i) {
      if (!json::ToFloat(j[i], out[i])) return error = "expected " + std::to_string(count) + " numbers", false;
    }
    return true;
  }
  static const char* names[] = {"x", "y", "z", "w"};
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

nlohmann::json FloatsToJson(const float* in, int count) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < count; ++i) a.push_back(in[i]);
  return a;
}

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

nlohmann::json ObjectToJson(const Object* o, SerializeContext& ctx) {
  if (!o) return nullptr;
  long long id = ctx.LocalIdOf(o);
  if (id == -1) return nullptr;  // outside what is written, and the writer keeps no table of outside objects
  return nlohmann::json{{"ref", id}};
}

Object* Coerce(Object* o, const std::type_info& wanted, bool (*fits)(Object*)) {
  if (!o || fits(o)) return o;
  // An object where a component is wanted: its first component of that type; a component where the object (or a
  // sibling component) is wanted: its object, or the sibling.
  GameObject* g = dynamic_cast<GameObject*>(o);
  if (!g) {
    if (auto* c = dynamic_cast<Component*>(o)) g = c->gameObject();
  }
  if (!g) return o;
  if (fits(g)) return g;
  for (auto& c : g->Components())
    if (fits(c.get())) return c.get();
  (void)wanted;
  return o;
}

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

nlohmann::json RecordToJson(const TypeInfo& type, const void* record, SerializeContext& ctx) {
  nlohmann::json j = nlohmann::json::object();
  type.ForEachField([&](const TypeInfo&, const FieldInfo& f) {
    j[f.name] = f.codec->toJson(f.address(const_cast<void*>(record)), ctx);
  });
  return j;
}

}  // namespace engine::codec

namespace engine {

bool FieldTraits<Color>::FromJson(Color& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
  if (j.is_string()) {
    if (ColorUtility::TryParseHtmlString(j.get<std::string>(), v)) return true;
    return err = "expected a colour", false;
  }
  float c[4] = {0, 0, 0, 1};
  if (j.is_array() && j.size() == 3) {
    if (!codec::FloatsFromJson(j, c, 3, err)) return false;
  } else if (!codec::FloatsFromJson(j, c, 4, err)) {
    return false;
  }
  v = Color{c[0], c[1], c[2], c[3]};
  return true;
}

nlohmann::json FieldTraits<Color>::ToJson(const Color& v, SerializeContext&) { return {v.r, v.g, v.b, v.a}; }

bool FieldTraits<Color>::FromText(Color& v, std::string_view t, std::string& err) {
  if (ColorUtility::TryParseHtmlString(std::string(t), v)) return true;
  return detail::FloatStructTraits<Color, 4>::FromText(v, t, err);
}

std::string FieldTraits<Color>::ToText(const Color& v) { return detail::FloatStructTraits<Color, 4>::ToText(v); }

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

nlohmann::json FieldTraits<std::vector<bool>>::ToJson(const std::vector<bool>& v, SerializeContext&) {
  nlohmann::json a = nlohmann::json::array();
  for (bool b : v) a.push_back(b);
  return a;
}

bool FieldTraits<std::vector<bool>>::FromText(std::vector<bool>& v, std::string_view t, std::string& err) {
  std::vector<bool> out;
  for (const std::string& part : Strings::Split(t, ',', true)) {
    bool b;
    if (!codec::ParseBool(part, b)) return err = "expected a list of true/false", false;
    out.push_back(b);
  }
  v = std::move(out);
  return true;
}

std::string FieldTraits<std::vector<bool>>::ToText(const std::vector<bool>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += std::string(i ? "," : "") + (v[i] ? "True" : "False");
  return s;
}

}  // namespace engine
