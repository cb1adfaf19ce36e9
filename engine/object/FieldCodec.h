#pragma once
// How each kind of field is read from and written to JSON and text. Codecs are picked at compile time from the
// field's C++ type; the registry stores one pointer per field. JSON itself is only declared here: every type's
// codec works through the helpers of namespace codec (FieldCodec.cpp), so a component's translation unit does not
// compile the JSON library.
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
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
  virtual nlohmann::json SaveAsset(const std::shared_ptr<Asset>& asset);
  virtual std::shared_ptr<Asset> AssetInSlot(long long) { return nullptr; }
  // Where a value sits, for messages ("scenes/Garage.json /objects/3/components/1/speed").
  std::string where;
};

struct FieldCodec {
  std::string typeName;
  bool (*fromJson)(void* field, const nlohmann::json& j, SerializeContext& ctx, std::string& error) = nullptr;
  void (*toJson)(const void* field, nlohmann::json& out, SerializeContext& ctx) = nullptr;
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
    c.toJson = [](const void* f, nlohmann::json& out, SerializeContext& ctx) {
      FieldTraits<T>::ToJson(*static_cast<const T*>(f), out, ctx);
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
void FloatsToJson(const float* in, int count, nlohmann::json& out);
// "[1, 2, 3]", "(1, 2, 3)" or "1,2,3".
bool FloatsFromText(std::string_view text, float* out, int count, std::string& error);

// A JSON value of one of the plain kinds, as the codecs below read it.
struct JsonScalar {
  // A whole number beyond a long long ("1e19" written out) reads as a Number.
  enum class Kind { Null, Bool, Integer, Number, String, Other };
  Kind kind = Kind::Other;
  bool boolean = false;
  long long integer = 0;
  double number = 0;  // also set for integers
  std::string text;
};
JsonScalar ReadScalar(const nlohmann::json& j);
// A whole number (an Integer, or a Number without fraction) in [lo, hi], checked before any conversion: a plain cast
// of 1e300 or 3e9 to an int is undefined.
bool WholeInRange(const JsonScalar& s, long long lo, long long hi, long long& out);
void WriteNull(nlohmann::json& out);
void WriteBool(nlohmann::json& out, bool v);
void WriteInteger(nlohmann::json& out, long long v);
void WriteNumber(nlohmann::json& out, double v);
void WriteString(nlohmann::json& out, std::string_view v);

// Lists: false (and an error) when `j` is not an array.
bool ListSize(const nlohmann::json& j, size_t& size, std::string& error);
const nlohmann::json& ListElement(const nlohmann::json& j, size_t index);
void StartList(nlohmann::json& out);
// A new null element at the end of the list `out`, to be written.
nlohmann::json& AppendToList(nlohmann::json& out);
}  // namespace codec

template <>
struct FieldTraits<bool> {
  static std::string TypeName() { return "bool"; }
  static bool FromJson(bool& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    const codec::JsonScalar s = codec::ReadScalar(j);
    if (s.kind == codec::JsonScalar::Kind::Bool) return v = s.boolean, true;
    if (s.kind == codec::JsonScalar::Kind::Integer) return v = s.integer != 0, true;
    err = "expected a bool";
    return false;
  }
  static void ToJson(const bool& v, nlohmann::json& out, SerializeContext&) { codec::WriteBool(out, v); }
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
    const codec::JsonScalar s = codec::ReadScalar(j);
    long long x = 0;
    if (codec::WholeInRange(s, Lo(), Hi(), x)) return v = static_cast<T>(x), true;
    const bool number = s.kind == codec::JsonScalar::Kind::Integer || s.kind == codec::JsonScalar::Kind::Number;
    err = number && s.number == std::floor(s.number) ? "integer out of range for " + TypeName() : "expected an integer";
    return false;
  }
  static void ToJson(const T& v, nlohmann::json& out, SerializeContext&) {
    codec::WriteInteger(out, static_cast<long long>(v));
  }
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
    const codec::JsonScalar s = codec::ReadScalar(j);
    if (s.kind == codec::JsonScalar::Kind::Integer || s.kind == codec::JsonScalar::Kind::Number)
      return FromDouble(v, s.number, err);
    err = "expected a number";
    return false;
  }
  static void ToJson(const T& v, nlohmann::json& out, SerializeContext&) {
    codec::WriteNumber(out, static_cast<double>(v));
  }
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
    codec::JsonScalar s = codec::ReadScalar(j);
    if (s.kind == codec::JsonScalar::Kind::String) return v = std::move(s.text), true;
    if (s.kind == codec::JsonScalar::Kind::Null) return v.clear(), true;
    err = "expected a string";
    return false;
  }
  static void ToJson(const std::string& v, nlohmann::json& out, SerializeContext&) { codec::WriteString(out, v); }
  static bool FromText(std::string& v, std::string_view t, std::string&) { return v = std::string(t), true; }
  static std::string ToText(const std::string& v) { return v; }
};

template <RegisteredEnum E>
struct FieldTraits<E> {
  static std::string TypeName() { return EnumInfo<E>().TypeName(); }
  static bool FromJson(E& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    const codec::JsonScalar s = codec::ReadScalar(j);
    if (s.kind == codec::JsonScalar::Kind::Integer) return FromNumber(v, s.integer, err);
    if (s.kind == codec::JsonScalar::Kind::String) {
      if (auto e = EnumParse<E>(s.text)) return v = *e, true;
      err = "\"" + s.text + "\" is not a member of " + TypeName();
      return false;
    }
    err = "expected a member name of " + TypeName();
    return false;
  }
  static void ToJson(const E& v, nlohmann::json& out, SerializeContext&) { codec::WriteString(out, EnumName(v)); }
  static bool FromText(E& v, std::string_view t, std::string& err) {
    if (auto e = EnumParse<E>(t, true)) return v = *e, true;
    long long x;
    if (codec::ParseLong(t, x)) return FromNumber(v, x, err);
    err = "\"" + std::string(t) + "\" is not a member of " + TypeName();
    return false;
  }
  // A scoped enumeration takes any value of its underlying type; a plain one only its members, since other values
  // may lie outside its range.
  static bool FromNumber(E& v, long long x, std::string& err) {
    using U = std::underlying_type_t<E>;
    const bool fits = x >= static_cast<long long>(std::numeric_limits<U>::min()) &&
                      (sizeof(U) >= sizeof(long long) || x <= static_cast<long long>(std::numeric_limits<U>::max()));
    if (fits && (!std::is_convertible_v<E, U> || EnumInfo<E>().FindValue(x))) return v = static_cast<E>(x), true;
    err = std::to_string(x) + " is not a member of " + TypeName();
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
  static void ToJson(const T& v, nlohmann::json& out, SerializeContext&) {
    float tmp[N];
    std::memcpy(tmp, &v, sizeof(tmp));
    codec::FloatsToJson(tmp, N, out);
  }
  static bool FromText(T& v, std::string_view t, std::string& err) {
    float tmp[N];
    if (!codec::FloatsFromText(t, tmp, N, err)) return false;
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
  static void ToJson(const Color& v, nlohmann::json& out, SerializeContext&);
  static bool FromText(Color& v, std::string_view t, std::string& err);
  static std::string ToText(const Color& v);
};

// ---- references ----------------------------------------------------------------------------------------------
namespace codec {
enum class AssetSource { Invalid, None, Slot, Path };
// Reads {"asset": path} (or a bare path), {"assetSlot": n} or null; a path is loaded as `type` into `out`.
AssetSource AssetFromJson(const nlohmann::json& j, std::type_index type, SerializeContext& ctx,
                          std::shared_ptr<Asset>& out, std::string& path, std::string& err);
void AssetToJson(const std::shared_ptr<Asset>& asset, nlohmann::json& out, SerializeContext& ctx);
bool ObjectFromJson(Object*& out, const nlohmann::json& j, SerializeContext& ctx, std::string& err);
void ObjectToJson(const Object* o, nlohmann::json& out, SerializeContext& ctx);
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
  static void ToJson(const Ref<T>& v, nlohmann::json& out, SerializeContext& ctx) {
    codec::ObjectToJson(static_cast<const Object*>(v.Get()), out, ctx);
  }
};

template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldTraits<std::shared_ptr<T>> {
  static std::string TypeName() { return "Asset"; }
  static bool FromJson(std::shared_ptr<T>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    std::shared_ptr<Asset> found;
    std::string path;
    const codec::AssetSource source = codec::AssetFromJson(j, std::type_index(typeid(T)), ctx, found, path, err);
    if (source == codec::AssetSource::Invalid) return false;
    auto asset = std::dynamic_pointer_cast<T>(found);
    // A slot holds what the copied object held; a path must name an asset of the field's type.
    if (source == codec::AssetSource::Path && !asset) {
      v.reset();
      err = "missing asset \"" + path + "\"";
      return false;
    }
    v = std::move(asset);
    return true;
  }
  static void ToJson(const std::shared_ptr<T>& v, nlohmann::json& out, SerializeContext& ctx) {
    codec::AssetToJson(std::static_pointer_cast<Asset>(v), out, ctx);
  }
};

// ---- records and lists ---------------------------------------------------------------------------------------
namespace codec {
bool RecordFromJson(const TypeInfo& type, void* record, const nlohmann::json& j, SerializeContext& ctx,
                    std::string& err);
void RecordToJson(const TypeInfo& type, const void* record, nlohmann::json& out, SerializeContext& ctx);
}  // namespace codec

template <class T>
requires requires { typename T::EngineIsRecord; }
struct FieldTraits<T> {
  static std::string TypeName() { return std::string(T::EngineTypeName()); }
  static bool FromJson(T& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    return codec::RecordFromJson(RecordType<T>(), &v, j, ctx, err);
  }
  static void ToJson(const T& v, nlohmann::json& out, SerializeContext& ctx) {
    codec::RecordToJson(RecordType<T>(), &v, out, ctx);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string TypeName() { return "List<" + FieldTraits<T>::TypeName() + ">"; }
  static bool FromJson(std::vector<T>& v, const nlohmann::json& j, SerializeContext& ctx, std::string& err) {
    size_t size = 0;
    if (!codec::ListSize(j, size, err)) return false;
    std::vector<T> out(size);
    for (size_t i = 0; i < size; ++i) {
      if (!FieldTraits<T>::FromJson(out[i], codec::ListElement(j, i), ctx, err)) {
        err = "[" + std::to_string(i) + "] " + err;
        return false;
      }
    }
    v = std::move(out);
    return true;
  }
  static void ToJson(const std::vector<T>& v, nlohmann::json& out, SerializeContext& ctx) {
    codec::StartList(out);
    for (const auto& e : v) FieldTraits<T>::ToJson(e, codec::AppendToList(out), ctx);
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
  static void ToJson(const std::vector<bool>& v, nlohmann::json& out, SerializeContext&);
  static bool FromText(std::vector<bool>& v, std::string_view t, std::string& err);
  static std::string ToText(const std::vector<bool>& v);
};

}  // namespace engine
