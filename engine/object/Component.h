#pragma once
// Components live on game objects; behaviours add the enabled flag and the per-frame callbacks.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Collision;
class Routine;
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Component : public Object {
  ENGINE_TYPE(Component, Object)
 public:
  static void Reflect(TypeInfo&) {}

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  const std::string& name() const;
  void SetName(std::string name) override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void SendMessageUpwards(std::string_view method, const Value& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
  void BroadcastMessage(std::string_view method, const Value& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

  // Calls a method registered under this name on this component; false when it has none (or the argument does not
  // fit, which is logged).
  bool CallMethod(std::string_view method, const Value& arg = {}, Value* result = nullptr);

  // Lifecycle, called by the engine. Creation (Awake) runs once, when the object is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics callbacks.
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  // Rendering and application callbacks.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnGUI() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  // After the transform's parent changed.
  virtual void OnTransformParentChanged() {}

  bool IsAwake() const { return awoken_; }
  const TypeInfo& ExactType() const { return type_ ? *type_ : GetType(); }

  // Components of one size sit side by side in shared slabs, so the frame's walk over the behaviours of one type
  // reads memory in order. Sanitizer builds give each its own allocation instead, so a use after free is still
  // caught.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    ::operator delete(p, size, align);
  }

 protected:
  friend class GameObject;
  friend class ObjectLifecycle;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;  // the exact type, known when the object made it; saves a virtual call per message
  bool awoken_ = false;
};

class Behaviour : public Component {
  ENGINE_TYPE(Behaviour, Component)
 public:
  static void Reflect(TypeInfo& t);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object active in the hierarchy (its enable callback has run).
  bool isActiveAndEnabled() const { return live_; }

  virtual void Start() {}
  // Per-frame callbacks. The frame calls only those the class overrides (its type says which), so these empty
  // defaults are never called by the frame; an override may still call them.
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}

  // Delayed calls by method name on game time; they keep running while the object is inactive.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view method) const;

  // Routines end, without resuming, when the object is deactivated or this component destroyed.
  RoutineHandle StartCoroutine(Routine&& routine);
  RoutineHandle StartCoroutine(std::string_view method, const Value& arg = {});
  void StopCoroutine(RoutineHandle handle);
  void StopCoroutine(std::string_view method);
  void StopAllCoroutines();

 private:
  friend class ObjectLifecycle;
  friend class Runtime;
  bool enabled_ = true;
  bool live_ = false;
  bool started_ = false;
  // The frame's bookkeeping: slots in the runtime's fixed-update, update and late-update lists and in its list of
  // behaviours waiting for Start (-1: not listed).
  int32_t frameSlots_[3] = {-1, -1, -1};
  int32_t startSlot_ = -1;
};

}  // namespace engine
