#pragma once
// How each kind of field is read from and written to JSON and text. Codecs are picked at compile time from the
// field's C++ type; the registry stores one pointer per field.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/object/Asset.h"
#include "engine/object/Enum.h"
#include "engine/object/JsonNumbers.h"
#include "engine/object/Ref.h"

namespace engine {

class Object;
class TypeInfo;
template <class T>
const TypeInfo& RecordType();

// What a codec needs from whoever is loading or saving: local ids of objects in the same file, and assets by path.
class SerializeContext {
 public:
  virtual ~SerializeContext() = default;
  virtual Object* ResolveLocal(long long id) = 0;
  virtual long long LocalIdOf(const Object* object) = 0;  // -1: not written (outside and untracked)
  virtual std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) = 0;
  // How an asset reference is written; copies of live objects keep the very asset, files keep its path.
  virtual nlohmann::json SaveAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) return nullptr;
    return nlohmann::json{{"asset", asset->Path()}};
  }
  virtual std::shared_ptr<Asset> AssetInSlot(long long) { return nullptr; }
  // Where a value sits, for messages ("scenes/Garage.json /objects/3/components/1/speed").
  std::string where;
};

struct FieldCodec {
  std::string typeName;
  bool (*fromJson)(void* field, const nlohmann::json& j, SerializeContext& ctx, std::string& error) = nullptr;
  nlohmann::json (*toJson)(const void* field, SerializeContext& ctx) = nullptr;
  bool (*fromText)(void* field, std::string_view text, std::string& error) = nullptr;  // null: not settable by text
  std::string (*toText)(const void* field) = nullptr;
};

template <class T>
struct FieldTraits;  // specialised per kind below

template <class T>
const FieldCodec& CodecFor() {
  static const FieldCodec codec = [] {
    FieldCodec c;
    c.typeName = FieldTraits<T>::TypeName();
    c.fromJson = [](void* f, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
      return FieldTraits<T>::FromJson(*static_cast<T*>(f), j, ctx, err);
    };
    c.toJson = [](const void* f, SerializeContext& ctx) {
      return FieldTraits<T>::ToJson(*static_cast<const T*>(f), ctx);
    };
    if constexpr (requires(T & v, std::string_view t, std::string & e) { FieldTraits<T>::FromText(v, t, e); }) {
      c.fromText = [](void* f, std::string_view t, std::string& err) {
        return FieldTraits<T>::FromText(*static_cast<T*>(f), t, err);
      };
      c.toText = [](const void* f) { return FieldTraits<T>::ToText(*static_cast<const T*>(f)); };
    }
    return c;
  }();
  return codec;
}

// ---- scalars -------------------------------------------------------------------------------------------------
namespace codec {
bool ParseBool(std::string_view text, bool& out);
bool ParseLong(std::string_view text, long long& out);
bool ParseDouble(std::string_view text, double& out);
std::string DoubleText(double v);
std::string FloatText(float v);
bool FloatsFromJson(const nlohmann::json& j, float* out, int count, std::string& error);
nlohmann::json FloatsToJson(const float* in, int count);
}  // namespace codec

template <>
struct FieldTraits<bool> {
  static std::string TypeName() { return "bool"; }
  static bool FromJson(bool& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    if (j.is_boolean()) return v = j.get<bool>(), true;
    if (j.is_number_integer()) return v = j.get<long long>() != 0, true;
    err = "expected a bool";
    return false;
  }
  static nlohmann::json ToJson(const bool& v, SerializeContext&) { return v; }
  static bool FromText(bool& v, std::string_view t, std::string& err) {
    if (codec::ParseBool(t, v)) return true;
    err = "expected true or false";
    return false;
  }
  static std::string ToText(const bool& v) { return v ? "True" : "False"; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldTraits<T> {
  static std::string TypeName() { return sizeof(T) > 4 ? "long" : "int"; }
  // The range of T, as far as a long long holds it (unsigned 64-bit fields take what long long can).
  static constexpr long long Lo() {
    return std::is_signed_v<T> ? static_cast<long long>(std::numeric_limits<T>::min()) : 0;
  }
  static constexpr long long Hi() {
    return sizeof(T) >= sizeof(long long) ? std::numeric_limits<long long>::max()
                                          : static_cast<long long>(std::numeric_limits<T>::max());
  }
  static bool FromJson(T& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    long long x = 0;
    if (json::ToInteger(j, Lo(), Hi(), x)) return v = static_cast<T>(x), true;
    err = j.is_number() ? "integer out of range for " + TypeName() : "expected an integer";
    return false;
  }
  static nlohmann::json ToJson(const T& v, SerializeContext&) { return v; }
  static bool FromText(T& v, std::string_view t, std::string& err) {
    long long x;
    if (!codec::ParseLong(t, x)) return err = "expected an integer", false;
    if (x < Lo() || x > Hi()) return err = "integer out of range for " + TypeName(), false;
    v = static_cast<T>(x);
    return true;
  }
  static std::string ToText(const T& v) { return std::to_string(v); }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldTraits<T> {
  static std::string TypeName() { return sizeof(T) == 4 ? "float" : "double"; }
  static bool FromJson(T& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    if (!j.is_number()) return err = "expected a number", false;
    return FromDouble(v, j.get<double>(), err);
  }
  static nlohmann::json ToJson(const T& v, SerializeContext&) { return v; }
  static bool FromText(T& v, std::string_view t, std::string& err) {
    double x;
    if (!codec::ParseDouble(t, x)) return err = "expected a number", false;
    return FromDouble(v, x, err);
  }
  // A finite double beyond a float's range would be an undefined conversion; written infinities and NaN pass.
  static bool FromDouble(T& v, double x, std::string& err) {
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(std::numeric_limits<T>::max()))
      return err = "number out of range for " + TypeName(), false;
    v = static_cast<T>(x);
    return true;
  }
  static std::string ToText(const T& v) {
    if constexpr (sizeof(T) == 4)
      return codec::FloatText(v);
    else
      return codec::DoubleText(v);
  }
};

template <>
struct FieldTraits<std::string> {
  static std::string TypeName() { return "string"; }
  static bool FromJson(std::string& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    if (j.is_string()) return v = j.get<std::string>(), true;
    if (j.is_null()) return v.clear(), true;
    err = "expected a string";
    return false;
  }
  static nlohmann::json ToJson(const std::string& v, SerializeContext&) { return v; }
  static bool FromText(std::string& v, std::string_view t, std::string&) { return v = std::string(t), true; }
  static std::string ToText(const std::string& v) { return v; }
};

template <RegisteredEnum E>
struct FieldTraits<E> {
  static std::string TypeName() { return EnumInfo<E>().TypeName(); }
  static bool FromJson(E& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    if (j.is_number_integer()) {
      long long x = 0;
      const bool inRange =
          json::ToInteger(j, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), x);
      return FromNumber(v, x, !inRange, err);
    }
    if (j.is_string()) {
      std::string s = j.get<std::string>();
      if (auto e = EnumParse<E>(s)) return v = *e, true;
      err = "\"" + s + "\" is not a member of " + TypeName();
      return false;
    }
    err = "expected a member name of " + TypeName();
    return false;
  }
  static nlohmann::json ToJson(const E& v, SerializeContext&) { return EnumName(v); }
  static bool FromText(E& v, std::string_view t, std::string& err) {
    if (auto e = EnumParse<E>(t, true)) return v = *e, true;
    long long x;
    if (codec::ParseLong(t, x)) return FromNumber(v, x, false, err);
    err = "\"" + std::string(t) + "\" is not a member of " + TypeName();
    return false;
  }
  // A scoped enumeration takes any value of its underlying type; a plain one only its members, since other values
  // may lie outside its range.
  static bool FromNumber(E& v, long long x, bool huge, std::string& err) {
    using U = std::underlying_type_t<E>;
    const bool fits = !huge && x >= static_cast<long long>(std::numeric_limits<U>::min()) &&
                      (sizeof(U) >= sizeof(long long) || x <= static_cast<long long>(std::numeric_limits<U>::max()));
    if (fits && (!std::is_convertible_v<E, U> || EnumInfo<E>().FindValue(x))) return v = static_cast<E>(x), true;
    err = (huge ? std::string("a huge number") : std::to_string(x)) + " is not a member of " + TypeName();
    return false;
  }
  static std::string ToText(const E& v) { return EnumName(v); }
};

// ---- fixed-size float structs --------------------------------------------------------------------------------
namespace detail {
template <class T, int N>
struct FloatStructTraits {
  static bool FromJson(T& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    float tmp[N];
    if (!codec::FloatsFromJson(j, tmp, N, err)) return false;
    std::memcpy(&v, tmp, sizeof(tmp));
    return true;
  }
  static nlohmann::json ToJson(const T& v, SerializeContext&) {
    float tmp[N];
    std::memcpy(tmp, &v, sizeof(tmp));
    return codec::FloatsToJson(tmp, N);
  }
  static bool FromText(T& v, std::string_view t, std::string& err) {
    nlohmann::json j = nlohmann::json::parse(t.begin(), t.end(), nullptr, false);
    if (j.is_discarded()) {
      // "(1, 2, 3)" or "1,2,3"
      std::string s;
      for (char c : t)
        if (c != '(' && c != ')') s.push_back(c);
      j = nlohmann::json::parse("[" + s + "]", nullptr, false);
    }
    float tmp[N];
    if (j.is_discarded() || !codec::FloatsFromJson(j, tmp, N, err))
      return err = "expected " + std::to_string(N) + " numbers", false;
    std::memcpy(&v, tmp, sizeof(tmp));
    return true;
  }
  static std::string ToText(const T& v) {
    float tmp[N];
    std::memcpy(tmp, &v, sizeof(tmp));
    std::string s = "(";
    for (int i = 0; i < N; ++i) s += (i ? ", " : "") + codec::FloatText(tmp[i]);
    return s + ")";
  }
};
}  // namespace detail

template <>
struct FieldTraits<Vector2> : detail::FloatStructTraits<Vector2, 2> {
  static std::string TypeName() { return "Vector2"; }
};
template <>
struct FieldTraits<Vector3> : detail::FloatStructTraits<Vector3, 3> {
  static std::string TypeName() { return "Vector3"; }
};
template <>
struct FieldTraits<Vector4> : detail::FloatStructTraits<Vector4, 4> {
  static std::string TypeName() { return "Vector4"; }
};
template <>
struct FieldTraits<Quaternion> : detail::FloatStructTraits<Quaternion, 4> {
  static std::string TypeName() { return "Quaternion"; }
};
template <>
struct FieldTraits<Rect> : detail::FloatStructTraits<Rect, 4> {
  static std::string TypeName() { return "Rect"; }
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB(AA)".
template <>
struct FieldTraits<Color> {
  static std::string TypeName() { return "Color"; }
  static bool FromJson(Color& v, const nlohmann::json& j, SerializeContext&, std::string& err);
  static nlohmann::json ToJson(const Color& v, SerializeContext&);
  static bool FromText(Color& v, std::string_view t, std::string& err);
  static std::string ToText(const Color& v);
};

// ---- references ----------------------------------------------------------------------------------------------
namespace codec {
bool ObjectFromJson(Object*& out, const nlohmann::json& j, SerializeContext& ctx, std::string& err);
nlohmann::json ObjectToJson(const Object* o, SerializeContext& ctx);
// Resolves a reference to a component type from an object (the GameObject itself or its component of that type).
Object* Coerce(Object* o, const std::type_info& wanted, bool (*fits)(Object*));
}  // namespace codec

template <class T>
struct FieldTraits<Ref<T>> {
  static std::string TypeName() { return "Ref"; }
  static bool FromJson(Ref<T>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    Object* o = nullptr;
    if (!codec::ObjectFromJson(o, j, ctx, err)) return false;
    if (!o) return v = nullptr, true;
    o = codec::Coerce(o, typeid(T), [](Object* x) { return dynamic_cast<T*>(x) != nullptr; });
    T* t = dynamic_cast<T*>(o);
    if (!t) return err = "the referenced object is not a " + std::string(typeid(T).name()), false;
    v = t;
    return true;
  }
  static nlohmann::json ToJson(const Ref<T>& v, SerializeContext& ctx) {
    return codec::ObjectToJson(static_cast<const Object*>(v.Get()), ctx);
  }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldTraits<std::shared_ptr<T>> {
  static std::string TypeName() { return "Asset"; }
  static bool FromJson(std::shared_ptr<T>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    if (j.is_null()) return v.reset(), true;
    if (j.is_object() && j.contains("assetSlot") && j["assetSlot"].is_number_integer()) {
      v = std::dynamic_pointer_cast<T>(ctx.AssetInSlot(j["assetSlot"].get<long long>()));
      return true;
    }
    const nlohmann::json* path = j.is_object() && j.contains("asset") ? &j["asset"] : (j.is_string() ? &j : nullptr);
    if (!path || !path->is_string()) return err = "expected {\"asset\": path}", false;
    auto asset = std::dynamic_pointer_cast<T>(ctx.LoadAsset(path->get<std::string>(), std::type_index(typeid(T))));
    if (!asset) {
      v.reset();
      err = "missing asset \"" + path->get<std::string>() + "\"";
      return false;
    }
    v = std::move(asset);
    return true;
  }
  static nlohmann::json ToJson(const std::shared_ptr<T>& v, SerializeContext& ctx) {
    return ctx.SaveAsset(std::static_pointer_cast<Asset>(v));
  }
};

// ---- records and lists ---------------------------------------------------------------------------------------
namespace codec {
bool RecordFromJson(const TypeInfo& type, void* record, const nlohmann::json& j, SerializeContext& ctx,
                    std::string& err);
nlohmann::json RecordToJson(const TypeInfo& type, const void* record, SerializeContext& ctx);
}  // namespace codec

template <class T>
requires requires { typename T::EngineIsRecord; }
struct FieldTraits<T> {
  static std::string TypeName() { return std::string(T::EngineTypeName()); }
  static bool FromJson(T& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    return codec::RecordFromJson(RecordType<T>(), &v, j, ctx, err);
  }
  static nlohmann::json ToJson(const T& v, SerializeContext& ctx) {
    return codec::RecordToJson(RecordType<T>(), &v, ctx);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string TypeName() { return "List<" + FieldTraits<T>::TypeName() + ">"; }
  static bool FromJson(std::vector<T>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    if (!j.is_array()) return err = "expected a list", false;
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldTraits<T>::FromJson(out[i], j[i], ctx, err)) {
        err = "[" + std::to_string(i) + "] " + err;
        return false;
      }
    }
    v = std::move(out);
    return true;
  }
  static nlohmann::json ToJson(const std::vector<T>& v, SerializeContext& ctx) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldTraits<T>::ToJson(e, ctx));
    return a;
  }
  // Text form of a list: the elements separated by commas ("1,2,3"), or a JSON array.
  static bool FromText(std::vector<T>& v, std::string_view t, std::string& err) requires
      requires(T& e, std::string_view s, std::string& x) {
    FieldTraits<T>::FromText(e, s, x);
  }
  {
    std::vector<T> out;
    std::string_view body = t;
    while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
    if (!body.empty() && body.front() == '[' && body.back() == ']') body = body.substr(1, body.size() - 2);
    size_t start = 0;
    while (start <= body.size() && !body.empty()) {
      size_t comma = body.find(',', start);
      std::string_view part =
          body.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
      if (part.size() >= 2 && part.front() == '"' && part.back() == '"') part = part.substr(1, part.size() - 2);
      T e{};
      if (!FieldTraits<T>::FromText(e, part, err)) return err = "[" + std::to_string(out.size()) + "] " + err, false;
      out.push_back(std::move(e));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    v = std::move(out);
    return true;
  }
  static std::string ToText(const std::vector<T>& v) requires requires(const T& e) { FieldTraits<T>::ToText(e); }
  {
    std::string s;
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + FieldTraits<T>::ToText(v[i]);
    return s;
  }
};

// std::vector<bool> has no addressable elements; lists of flags are authored as std::vector<bool> nonetheless.
template <>
struct FieldTraits<std::vector<bool>> {
  static std::string TypeName() { return "List<bool>"; }
  static bool FromJson(std::vector<bool>& v, const nlohmann::json& j, SerializeContext&, std::string& err);
  static nlohmann::json ToJson(const std::vector<bool>& v, SerializeContext&);
  static bool FromText(std::vector<bool>& v, std::string_view t, std::string& err);
  static std::string ToText(const std::vector<bool>& v);
};

}  // namespace engine
