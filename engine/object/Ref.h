#pragma once
// Weak handles to engine objects. A Ref reads as null once its object is destroyed, so game code never holds a
// dangling pointer: every stored reference to an object or component is a Ref<T>.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

// Slot table of live objects; owned by the runtime (one per runtime), reached through Current().
class ObjectRegistry {
 public:
  struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(const Handle&, const Handle&) = default;
  };

  ObjectRegistry();
  ~ObjectRegistry();
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  Handle Register(Object* object);
  void Unregister(Handle handle);
  Object* Resolve(Handle handle) const {
    if (handle.generation == 0 || handle.slot >= count_) return nullptr;
    const Slot& s = slots_[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
  }
  size_t LiveCount() const { return live_; }

  static ObjectRegistry* Current() { return current_; }
  static void SetCurrent(ObjectRegistry* registry) { current_ = registry; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
    uint32_t nextFree = 0;
  };
  Slot* slots_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
  uint32_t freeHead_ = UINT32_MAX;
  size_t live_ = 0;
  static inline ObjectRegistry* current_ = nullptr;
};

// Generations come from one process-wide counter, so a handle from a runtime that was thrown away never resolves
// in a later one.
uint32_t NextObjectGeneration();

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(ObjectRegistry::Handle h) : handle_(h) {}
  Object* GetObject() const {
    ObjectRegistry* r = ObjectRegistry::Current();
    return r ? r->Resolve(handle_) : nullptr;
  }
  ObjectRegistry::Handle GetHandle() const { return handle_; }
  void Reset() { handle_ = {}; }

 protected:
  ObjectRegistry::Handle handle_{};
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object);  // defined in Object.h
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other.GetHandle()) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // No implicit conversion to T*: a raw pointer is taken on purpose, with Get().

  // Cast down (or across): null when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return static_cast<const void*>(a.GetObject()) == static_cast<const void*>(b.GetObject());
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    auto h = r.GetHandle();
    return (static_cast<size_t>(h.slot) << 32) ^ h.generation;
  }
};
