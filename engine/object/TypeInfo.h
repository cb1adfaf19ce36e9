#pragma once
// The type registry: create by type name, base chain, fields by name (get/set from JSON and from text) and methods
// callable by name. A class declares its type next to its definition:
//
//   class CarParkGameRule : public engine::Behaviour {
//     ENGINE_TYPE(CarParkGameRule, engine::Behaviour)
//    public:
//     static void Reflect(engine::TypeInfo& t) {
//       t.Field("time", &CarParkGameRule::time);
//       t.Method("MissionComplete", &CarParkGameRule::MissionComplete);
//     }
//   };
//
// and is known by name once its library's registration function has run `engine::RegisterType<CarParkGameRule>()`.
// Two types under one name make that call throw, naming both. Lookups answer "not found" (nullptr / false) instead
// of throwing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/FieldCodec.h"
#include "engine/object/Value.h"

namespace engine {

class Object;
class Routine;
class Behaviour;
class Component;
class Collider;
struct Collision;

// The per-frame callbacks a behaviour class overrides; the frame calls only those.
enum FrameCallback : uint8_t { kFixedUpdateCallback = 1, kUpdateCallback = 2, kLateUpdateCallback = 4 };
// The trigger and collision callbacks a component class overrides; the physics world calls only those.
enum ContactCallback : uint8_t {
  kTriggerEnterCallback = 1,
  kTriggerStayCallback = 2,
  kTriggerExitCallback = 4,
  kCollisionEnterCallback = 8,
  kCollisionStayCallback = 16,
  kCollisionExitCallback = 32,
};

struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  std::function<void*(void*)> address;  // instance of the declaring type -> the field

  std::string_view TypeName() const { return codec->typeName; }
};

struct MethodInfo {
  std::string name;
  int arity = 0;
  // Calls the method on an instance of the declaring type; false when the argument does not fit. The result, if
  // any and if asked for, goes to `result`.
  std::function<bool(void* self, const Value& arg, Value* result)> invoke;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base, std::type_index id);

  const std::string& Name() const { return name_; }
  const TypeInfo* Base() const { return base_; }
  std::type_index Id() const { return id_; }
  bool IsA(const TypeInfo& other) const;
  bool IsObjectType() const { return static_cast<bool>(fromObject_); }

  // Creates a new instance of an Object type (nullptr for abstract or non-object types).
  std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
  bool CanCreate() const { return static_cast<bool>(factory_); }
  // Adjusts an Object* of this type (or a derived one) to the address its own fields are relative to.
  void* Adjust(Object* o) const { return fromObject_ ? fromObject_(o) : nullptr; }
  // FrameCallback bits: which of Update, FixedUpdate and LateUpdate the class overrides (itself or through a base).
  uint8_t FrameCallbacks() const { return frameCallbacks_; }
  // ContactCallback bits: which trigger and collision callbacks the class overrides (itself or through a base).
  uint8_t ContactCallbacks() const { return contactCallbacks_; }

  const FieldInfo* FindField(std::string_view name) const;  // own, then bases
  const FieldInfo* FindField(std::string_view name, const TypeInfo*& owner) const;
  const MethodInfo* FindMethod(std::string_view name) const;  // own, then bases
  const MethodInfo* FindMethod(std::string_view name, const TypeInfo*& owner) const;
  // Base fields first, in registration order.
  void ForEachField(const std::function<void(const TypeInfo& owner, const FieldInfo&)>& fn) const;
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }

  template <class C, class F>
  TypeInfo& Field(std::string name, F C::*member) {
    fields_.push_back(FieldInfo{std::move(name), &CodecFor<F>(),
                                [member](void* self) -> void* { return &(static_cast<C*>(self)->*member); }});
    return *this;
  }
  // A field whose owner hears each time its address is handed out: writes through it bypass the owner's setters,
  // so an owner that keeps state derived from the field learns it may be stale.
  template <class C, class F>
  TypeInfo& Field(std::string name, F C::*member, void (*addressTaken)(C&)) {
    fields_.push_back(FieldInfo{std::move(name), &CodecFor<F>(), [member, addressTaken](void* self) -> void* {
                                  C* owner = static_cast<C*>(self);
                                  addressTaken(*owner);
                                  return &(owner->*member);
                                }});
    return *this;
  }

  template <class C, class R, class... A>
  TypeInfo& Method(std::string name, R (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take zero or one argument");
    MethodInfo m;
    m.name = std::move(name);
    m.arity = static_cast<int>(sizeof...(A));
    m.invoke = [fn](void* self, const Value& arg, Value* result) -> bool {
      C* c = static_cast<C*>(self);
      if constexpr (sizeof...(A) == 0) {
        (void)arg;
        if constexpr (std::is_void_v<R>) {
          (c->*fn)();
        } else if (result) {
          *result = Value(std::make_shared<R>((c->*fn)()));
        } else {
          (c->*fn)();
        }
      } else {
        using P = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
        auto converted = arg.To<P>();
        if (!converted) return false;
        if constexpr (std::is_void_v<R>) {
          (c->*fn)(*converted);
        } else if (result) {
          *result = Value(std::make_shared<R>((c->*fn)(*converted)));
        } else {
          (c->*fn)(*converted);
        }
      }
      return true;
    };
    methods_.push_back(std::move(m));
    return *this;
  }

  // Internal: set while registering.
  template <class C>
  void BindObjectType() {
    fromObject_ = [](Object* o) -> void* { return static_cast<C*>(o); };
    frameCallbacks_ = static_cast<uint8_t>((OverridesFixedUpdate<C>() ? kFixedUpdateCallback : 0) |
                                           (OverridesUpdate<C>() ? kUpdateCallback : 0) |
                                           (OverridesLateUpdate<C>() ? kLateUpdateCallback : 0));
    contactCallbacks_ = ContactCallbacksOf<C>();
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
      factory_ = [] { return std::unique_ptr<Object>(new C()); };
    }
  }

  // The registry of every registered type, by name. Registering a type again is a no-op; another type under a
  // taken name throws std::logic_error naming both.
  static const TypeInfo* Find(std::string_view name);
  static void Register(TypeInfo* info);
  static std::vector<const TypeInfo*> All();

 private:
  // True unless C's callback is the empty one Behaviour declares: `&C::Update` names the closest declaration, so its
  // type tells who declared it. A class that overloads the name cannot be told apart and counts as overriding.
  // (ENGINE_TYPE makes TypeInfo a friend, so private overrides are seen too.)
  template <class C>
  static constexpr bool OverridesUpdate() {
    if constexpr (requires { &C::Update; })
      return !std::is_same_v<decltype(&C::Update), void (Behaviour::*)()>;
    else
      return requires { static_cast<void (C::*)()>(&C::Update); };
  }
  template <class C>
  static constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &C::FixedUpdate; })
      return !std::is_same_v<decltype(&C::FixedUpdate), void (Behaviour::*)()>;
    else
      return requires { static_cast<void (C::*)()>(&C::FixedUpdate); };
  }
  template <class C>
  static constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &C::LateUpdate; })
      return !std::is_same_v<decltype(&C::LateUpdate), void (Behaviour::*)()>;
    else
      return requires { static_cast<void (C::*)()>(&C::LateUpdate); };
  }

  // The same test for the contact callbacks, whose empty defaults Component declares.
#define ENGINE_OVERRIDES_CONTACT(NAME, ARG)                                 \
  [] {                                                                      \
    if constexpr (requires { &C::NAME; })                                   \
      return !std::is_same_v<decltype(&C::NAME), void (Component::*)(ARG)>; \
    else                                                                    \
      return requires { static_cast<void (C::*)(ARG)>(&C::NAME); };         \
  }()
  template <class C>
  static constexpr uint8_t ContactCallbacksOf() {
    return static_cast<uint8_t>(
        (ENGINE_OVERRIDES_CONTACT(OnTriggerEnter, Collider*) ? kTriggerEnterCallback : 0) |
        (ENGINE_OVERRIDES_CONTACT(OnTriggerStay, Collider*) ? kTriggerStayCallback : 0) |
        (ENGINE_OVERRIDES_CONTACT(OnTriggerExit, Collider*) ? kTriggerExitCallback : 0) |
        (ENGINE_OVERRIDES_CONTACT(OnCollisionEnter, const Collision&) ? kCollisionEnterCallback : 0) |
        (ENGINE_OVERRIDES_CONTACT(OnCollisionStay, const Collision&) ? kCollisionStayCallback : 0) |
        (ENGINE_OVERRIDES_CONTACT(OnCollisionExit, const Collision&) ? kCollisionExitCallback : 0));
  }
#undef ENGINE_OVERRIDES_CONTACT

  std::string name_;
  const TypeInfo* base_;
  std::type_index id_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Object>()> factory_;
  void* (*fromObject_)(Object*) = nullptr;
  uint8_t frameCallbacks_ = 0;
  uint8_t contactCallbacks_ = 0;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Own and inherited methods by name, filled on first lookup.
  mutable std::unordered_map<std::string, std::pair<const MethodInfo*, const TypeInfo*>, NameHash, std::equal_to<>>
      methodCache_;
};

// Plain records (not objects) that reflect their fields: `struct SmoothFollowData { ENGINE_RECORD(SmoothFollowData)
// static void Reflect(engine::TypeInfo& t) {...} };`
template <class T>
const TypeInfo& RecordType() {
  static TypeInfo* info = [] {
    auto* t = new TypeInfo(std::string(T::EngineTypeName()), nullptr, std::type_index(typeid(T)));
    T::Reflect(*t);
    return t;
  }();
  return *info;
}

namespace detail {
template <class C>
TypeInfo& BuildObjectType(const char* name, const TypeInfo* base) {
  static TypeInfo* info = [&] {
    auto* t = new TypeInfo(name, base, std::type_index(typeid(C)));
    t->BindObjectType<C>();
    C::Reflect(*t);
    return t;
  }();
  return *info;
}
}  // namespace detail

// Makes an object type known by name (scene files, templates, AddComponent by name); called from the registration
// function of the type's library.
template <class C>
void RegisterType() {
  TypeInfo::Register(&C::StaticType());
}

}  // namespace engine

#define ENGINE_TYPE(Class, BaseClass)                                                                             \
 public:                                                                                                          \
  using Super = BaseClass;                                                                                        \
  friend class ::engine::TypeInfo; /* sees which callbacks a class overrides, private ones too */                 \
  static ::engine::TypeInfo& StaticType() {                                                                       \
    static ::engine::TypeInfo& type = ::engine::detail::BuildObjectType<Class>(#Class, &BaseClass::StaticType()); \
    return type;                                                                                                  \
  }                                                                                                               \
  const ::engine::TypeInfo& GetType() const override { return StaticType(); }                                     \
                                                                                                                  \
 private:

#define ENGINE_RECORD(Class)                                            \
 public:                                                                \
  static constexpr std::string_view EngineTypeName() { return #Class; } \
  using EngineIsRecord = void;
