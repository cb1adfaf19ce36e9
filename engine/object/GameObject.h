#pragma once
// A named object in a scene: tag, layer, active flag, a transform and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  ENGINE_TYPE(GameObject, Object)
 public:
  static void Reflect(TypeInfo&) {}

  // A new object at the root of the active scene (or of `scene`), active, with a plain transform.
  static GameObject* Create(std::string name = "New Game Object", Scene* scene = nullptr);
  // For loaders: a root of `scene` that is not yet active in the hierarchy; no callbacks run until the loader
  // places it and calls ObjectLifecycle::RefreshActive.
  static GameObject* CreateInactive(std::string name, Scene* scene);
  GameObject();
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  // The template this object was made from by Instantiate (empty otherwise); scene writers leave such objects
  // to whatever makes them.
  const std::string& templatePath() const { return templatePath_; }
  void SetTemplatePath(std::string path) { templatePath_ = std::move(path); }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Marks an object that never moves once placed, so the mesh combiner may merge what it draws. Only this object;
  // its children keep their own flags.
  bool isStatic() const { return isStatic_; }
  void SetStatic(bool value) { isStatic_ = value; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  // For loaders: sets the flag only; the loader runs the callbacks when it places the object.
  void SetActiveSelfForLoad(bool value) { activeSelf_ = value; }

  // Components. AddComponent runs the creation and enable callbacks at once when the object is active; it returns
  // null when refused (a busy object) or when those callbacks destroyed the new component.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  Component* AddComponent(const TypeInfo& type);
  Component* AddComponent(std::string_view typeName);
  // Replaces the plain transform with a derived one (e.g. a UI rectangle), keeping pose, parent and children.
  // Null when refused (a busy object) or when the new transform's own callbacks destroyed it.
  Transform* ReplaceTransform(const TypeInfo& type);

  // Changes whenever a component is added or removed: a component found once stays valid while it stands still.
  uint32_t componentsVersion() const { return componentsVersion_; }
  Component* GetComponent(const TypeInfo& type) const;
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Calls fn(Component*) for each component over a list taken first, for callbacks: fn may add or destroy
  // components, or this object. Components gone by their turn are skipped; ones added meanwhile are not visited.
  template <class F>
  void ForEachComponent(F&& fn) const {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot)
      if (Component* c = ref.Get()) fn(c);
  }

  // True while the engine runs destroy callbacks on this object (it is going, or one of its components is). The
  // tree around it holds still meanwhile: adding a component to it, parenting to or from it, replacing its
  // transform and destroying it at once are refused with an error.
  bool IsBusy() const { return busy_ > 0; }

  // Messages by method name.
  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessageUpwards(std::string_view method, const Value& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void BroadcastMessage(std::string_view method, const Value& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // Lookups over all loaded scenes; active objects only, like the usual engine.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Visits this object and its subtree, parents first.
  template <class F>
  void VisitSubtree(F&& fn, bool includeInactive = true) {
    if (!includeInactive && !activeInHierarchy_) return;
    fn(this);
    // Copy: the visitor may change the hierarchy.
    std::vector<Transform*> kids = transform_->Children();
    for (Transform* t : kids)
      if (t && t->gameObject()) t->gameObject()->VisitSubtree(fn, includeInactive);
  }

 private:
  friend class ObjectLifecycle;
  friend class Scene;
  friend class Transform;
  int DeliverMessage(std::string_view method, const Value& arg);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  size_t sceneIndex_ = 0;
  uint32_t componentsVersion_ = 0;  // changes whenever a component is added or removed
  std::string tag_ = "Untagged";
  std::string templatePath_;
  int layer_ = 0;
  uint16_t busy_ = 0;  // destroy callbacks running on it (see IsBusy)
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isStatic_ = false;
};

// ---- component lookups through the hierarchy ---------------------------------------------------------------------
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_->Children())
    if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->VisitSubtree(
      [&](GameObject* g) {
        for (auto& c : g->components_)
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (T* c = g->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> out;
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!includeInactive && !g->activeInHierarchy_) continue;
    for (T* c : g->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner_ ? owner_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

// ---- destroy -------------------------------------------------------------------------------------------------------
// Deferred to the end of the frame (the object still answers until then); a delay counts game time.
void Destroy(Object* object, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0.0f) {
  Destroy(static_cast<Object*>(ref.Get()), delay);
}
// At once, for tools and tests.
void DestroyImmediate(Object* object);
// Keeps the object's root across single scene loads.
void KeepAcrossLoads(Object* object);
inline void DontDestroyOnLoad(Object* object) { KeepAcrossLoads(object); }

}  // namespace engine
