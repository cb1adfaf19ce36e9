#pragma once
// Base of every engine object (game objects and components): a name, an id and liveness behind Ref<T> handles.
#include <string>
#include <string_view>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  static TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  static void Reflect(TypeInfo&) {}

  const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  ObjectRegistry::Handle GetHandle() const { return handle_; }
  // Unique for the life of the process.
  uint32_t GetInstanceID() const { return handle_.generation; }
  // False once destroyed (deferred destroys stay alive until the end of the frame).
  bool IsAlive() const { return !destroyed_; }
  // True from the call to Destroy until the object is gone.
  bool IsDestroyPending() const { return destroyPending_; }

  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }

 protected:
  friend class ObjectLifecycle;
  std::string name_;
  ObjectRegistry::Handle handle_{};
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

template <class T>
Ref<T>::Ref(T* object) : RefBase(object ? static_cast<const Object*>(object)->GetHandle() : ObjectRegistry::Handle{}) {}

}  // namespace engine
