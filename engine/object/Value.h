/*
 * Holds one value in a variant and converts it on request to the type a method's parameter needs.
 * The constructors choose the alternative that is stored. To<T>() chooses a branch from T at
 * compile time, then tests at run time which alternative is held. TypeInfo::Method depends on the
 * result: its invoke lambda returns false without calling the method when To gives nullopt.
 */
#pragma once
// The argument of a call by method name (send-message, delayed calls, authored events): none, bool, int, float,
// string, an object, or any other value (a record).
#include <any>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/object/Ref.h"

namespace engine {

class Object;

class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, std::any>;

  Value() = default;
  Value(bool v) : v_(v) {}
  Value(int v) : v_(v) {}
  Value(float v) : v_(v) {}
  Value(double v) : v_(static_cast<float>(v)) {}
  // Without this overload a string literal would turn into `true`, because pointer to bool is a
  // built-in conversion and wins over building a std::string.
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(Object* v);
  template <class T>
  Value(const Ref<T>& v) : Value(static_cast<Object*>(v.Get())) {}
  // Any other value travels as-is and is read back with To<T>() of the same type.
  template <class T, class D = std::decay_t<T>,
            class = std::enable_if_t<!std::is_same_v<D, Value> && !std::is_arithmetic_v<D> &&
                                     !std::is_convertible_v<D, const Object*> && !std::is_same_v<D, std::string> &&
                                     !std::is_convertible_v<D, const char*> && !std::is_base_of_v<RefBase, D>>>
  Value(T&& v) : v_(std::any(std::forward<T>(v))) {}

  // Index 0 is std::monostate, so that alternative has to stay first in Storage.
  bool IsNone() const { return v_.index() == 0; }
  bool IsObject() const { return std::holds_alternative<Ref<Object>>(v_); }
  Object* GetObject() const;
  const Storage& Raw() const { return v_; }
  std::string TypeName() const;

  // Conversion to a method's parameter type; nullopt when the value does not fit.
  template <class T>
  std::optional<T> To() const;

 private:
  Storage v_;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Element = T;
};
}  // namespace detail

template <class T>
std::optional<T> Value::To() const {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int>(&v_)) return *i != 0;
    return std::nullopt;
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    // A float loses its fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* i = std::get_if<int>(&v_)) return static_cast<D>(*i);
    if (auto* f = std::get_if<float>(&v_)) return static_cast<D>(*f);
    if (auto* b = std::get_if<bool>(&v_)) return static_cast<D>(*b ? 1 : 0);
    return std::nullopt;
  } else if constexpr (std::is_floating_point_v<D>) {
    if (auto* f = std::get_if<float>(&v_)) return static_cast<D>(*f);
    if (auto* i = std::get_if<int>(&v_)) return static_cast<D>(*i);
    return std::nullopt;
  } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
    // For std::string_view the result points into this Value's own string, so it must not outlive
    // the Value.
    if (auto* s = std::get_if<std::string>(&v_)) return D(*s);
    return std::nullopt;
  } else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
    if (IsNone()) return D(nullptr);
    if (!IsObject()) return std::nullopt;
    // An object of another class gives an engaged optional holding nullptr, not nullopt, so the
    // method is still called, with null.
    return dynamic_cast<D>(GetObject());
  } else if constexpr (detail::IsRef<D>::value) {
    using E = typename detail::IsRef<D>::Element;
    if (IsNone()) return D();
    if (!IsObject()) return std::nullopt;
    return D(dynamic_cast<E*>(GetObject()));
  } else {
    if (auto* a = std::get_if<std::any>(&v_)) {
      // any_cast matches the exact stored type only; a record derived from D does not match.
      if (auto* p = std::any_cast<D>(a)) return *p;
    }
    return std::nullopt;
  }
}

}  // namespace engine
