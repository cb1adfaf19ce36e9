/*
 * Creates game objects, keeps their component lists, delivers messages to components by method
 * name and looks objects up across the loaded scenes. The transform sits in slot 0 of the
 * component list from construction, and asking AddComponent for a transform type swaps that slot
 * instead of appending. Both paths raise componentsVersion_, which message delivery compares to
 * notice that the list changed under it. On an object active in the hierarchy both also run
 * ObjectLifecycle::Awaken, which may destroy the new component, so the result is read back through
 * a Ref.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/HierarchyEpoch.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Scene.h"

namespace engine {

GameObject::GameObject() {
  auto t = std::make_unique<Transform>();
  t->owner_ = this;
  // A raw alias of the object that components_ owns; it must be taken before the move below and
  // kept in step with slot 0.
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components go in reverse order; the transform (first) last.
  while (!components_.empty()) components_.pop_back();
  BumpHierarchyEpoch();
}

GameObject* GameObject::Create(std::string name, Scene* scene) {
  ObjectHost* host = ObjectHost::Current();
  if (!scene && host) scene = host->ActiveScene();
  auto owned = std::make_unique<GameObject>();
  GameObject* g = owned.get();
  g->name_ = std::move(name);
  if (scene) {
    // The scene takes ownership here, which is why g was read out of owned beforehand.
    scene->Adopt(std::move(owned));
    scene->AddRoot(g);
  } else {
    Log::Error("GameObject::Create with no scene loaded: " + g->name_);
    owned.release();  // kept alive so the caller's pointer stays valid; no scene, so nothing will free it
  }
  g->activeInHierarchy_ = true;
  return g;
}

GameObject* GameObject::CreateInactive(std::string name, Scene* scene) {
  GameObject* g = Create(std::move(name), scene);
  // Only the hierarchy flag is cleared, so components added now skip Awaken. SetActive compares
  // activeSelf_ alone: passing the value that flag already has does not activate the object.
  g->activeInHierarchy_ = false;
  return g;
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]", name_);
    return;
  }
  if (layer_ == layer) return;
  layer_ = layer;
  BumpActivityEpoch();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  ObjectLifecycle::RefreshActive(this);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.IsA(Component::StaticType()) || !type.CanCreate()) {
    Log::Error("AddComponent: " + type.Name() + " is not a component type", name_);
    return nullptr;
  }
  // Routed before the busy test because ReplaceTransform has its own, and asking for the exact
  // type already present succeeds even while busy.
  if (type.IsA(Transform::StaticType())) return ReplaceTransform(type);
  if (busy_) {
    ObjectLifecycle::RefuseBusy(this, "AddComponent<" + type.Name() + ">",
                                "add it from a delayed call (Invoke) or a routine once the callbacks are done");
    return nullptr;
  }
  std::unique_ptr<Object> made = type.Create();
  auto* c = static_cast<Component*>(made.release());
  c->owner_ = this;
  c->type_ = &type;
  components_.emplace_back(c);
  // Raised before Awaken, so callbacks already see the new version.
  ++componentsVersion_;
  BumpHierarchyEpoch();
  if (!activeInHierarchy_) return c;
  Ref<Component> alive(c);
  ObjectLifecycle::Awaken(c);
  return alive.Get();  // null when its own creation or enable callback destroyed it
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* t = TypeInfo::Find(typeName);
  if (!t) {
    Log::Error("AddComponent: unknown component type " + std::string(typeName), name_);
    return nullptr;
  }
  return AddComponent(*t);
}

Transform* GameObject::ReplaceTransform(const TypeInfo& type) {
  // Compares the exact type, not IsA: asking for a plain Transform where a derived one sits does
  // replace it.
  if (&type == &transform_->GetType()) return transform_;
  if (busy_) {
    ObjectLifecycle::RefuseBusy(this, "Replacing the transform with a " + type.Name(),
                                "replace it from a delayed call (Invoke) or a routine once the callbacks are done");
    return nullptr;
  }
  std::unique_ptr<Object> made = type.Create();
  auto* fresh = dynamic_cast<Transform*>(made.get());
  if (!fresh) return transform_;
  made.release();
  Transform* old = transform_;
  fresh->owner_ = this;
  fresh->type_ = &type;
  fresh->localPosition_ = old->localPosition_;
  fresh->localRotation_ = old->localRotation_;
  fresh->localScale_ = old->localScale_;
  fresh->parent_ = old->parent_;
  // Moved rather than copied, so the old transform no longer lists these children when it is
  // destroyed below.
  fresh->children_ = std::move(old->children_);
  // One more change than the old one had: the chain's sums move on, and the children's kept world values go.
  fresh->version_ = old->version_ + 1;
  fresh->childrenVersion_ = old->childrenVersion_ + 1;
  for (Transform* child : fresh->children_) {
    child->parent_ = fresh;
    child->MarkWorldDirty();
  }
  // A derived transform may keep state that follows the pose (a UI rectangle's anchored position).
  fresh->OnLocalPoseChanged();
  // Swapping in place keeps the sibling order: [a, old, b] becomes [a, fresh, b]. A root has no
  // parent list to patch.
  if (old->parent_) {
    std::replace(old->parent_->children_.begin(), old->parent_->children_.end(), old, fresh);
    ++old->parent_->childrenVersion_;
  }
  transform_ = fresh;
  // Destroys the old transform, so everything read from it has to come earlier.
  components_[0].reset(fresh);
  ++componentsVersion_;
  BumpHierarchyEpoch();
  if (!activeInHierarchy_) return fresh;
  Ref<Transform> alive(fresh);
  ObjectLifecycle::Awaken(fresh);
  return alive.Get();
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  // List order decides between several matches, and a derived type satisfies a request for its
  // base.
  for (auto& c : components_)
    if (c->GetType().IsA(type)) return c.get();
  return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* t = TypeInfo::Find(typeName);
  return t ? GetComponent(*t) : nullptr;
}

// Returns how many components have the method. The count of components is fixed at the start, so
// ones added by a receiver are not visited.
int GameObject::DeliverMessage(std::string_view method, const Value& arg) {
  int received = 0;
  const TypeInfo* lastType = nullptr;
  const TypeInfo* owner = nullptr;
  const MethodInfo* m = nullptr;
  auto deliver = [&](Component* c) {
    const TypeInfo* type = &c->ExactType();
    // Only the previous type is remembered: components of types A, A, B cost two lookups, A, B, A
    // cost three.
    if (type != lastType) {  // components of one type share the lookup
      m = type->FindMethod(method, owner);
      lastType = type;
    }
    if (!m) return;
    // Disabled behaviours still receive messages, as in the usual engine.
    if (!m->invoke(owner->Adjust(c), arg, nullptr))
      Log::Error("SendMessage " + std::string(method) + ": the argument (" + arg.TypeName() + ") does not fit " +
                     type->Name() + "." + std::string(method),
                 name());
    // Counted even when the argument did not fit, so a mismatch is not also reported as a missing
    // receiver.
    ++received;
  };

  // The usual case walks the list directly. A receiver may add or destroy components, or destroy this object:
  // from then on the original components are reached by handle, so nothing freed is touched.
  Ref<GameObject> self(this);
  const uint32_t version = componentsVersion_;
  const size_t count = components_.size();
  constexpr size_t kInline = 16;
  ObjectRegistry::Handle inlineHandles[kInline];
  std::vector<ObjectRegistry::Handle> heapHandles;
  ObjectRegistry::Handle* handles = inlineHandles;
  // Up to 16 components use the stack array; a 17th moves the handles to the heap.
  if (count > kInline) {
    heapHandles.resize(count);
    handles = heapHandles.data();
  }
  // Handles are taken before the first callback, while every component is still alive.
  for (size_t i = 0; i < count; ++i) handles[i] = components_[i]->GetHandle();
  ObjectRegistry* registry = ObjectRegistry::Current();
  for (size_t i = 0; i < count; ++i) {
    Component* c = nullptr;
    // An unchanged version means index i still names the original component; after a change it
    // could name another one or run past the end.
    if (componentsVersion_ == version)
      c = components_[i].get();
    else if (registry)
      c = static_cast<Component*>(registry->Resolve(handles[i]));
    if (!c || c->gameObject() != this) continue;
    deliver(c);
    // Once this object is gone its members, componentsVersion_ included, must not be read again;
    // the return value is a local.
    if (!self) break;
  }
  return received;
}

void GameObject::SendMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
  int n = DeliverMessage(method, arg);
  if (n == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("SendMessage " + std::string(method) + " has no receiver!", name_);
}

void GameObject::SendMessageUpwards(std::string_view method, const Value& arg, SendMessageOptions options) {
  int n = 0;
  Ref<GameObject> self(this);
  std::vector<Ref<GameObject>> chain;
  // The chain is fixed before any delivery, so a receiver that reparents something does not change
  // who is reached.
  for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
  for (auto& g : chain)
    if (g) n += g->DeliverMessage(method, arg);
  if (n == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("SendMessage " + std::string(method) + " has no receiver!", name_);
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg, SendMessageOptions options) {
  std::vector<Ref<GameObject>> all;
  VisitSubtree([&](GameObject* g) { all.emplace_back(g); }, false);
  int n = 0;
  for (auto& g : all)
    if (g) n += g->DeliverMessage(method, arg);
  if (n == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("BroadcastMessage " + std::string(method) + " has no receiver!", name_);
}

namespace {
template <class F>
void ForEachActive(F&& fn) {
  ObjectHost* host = ObjectHost::Current();
  if (!host) return;
  host->ForEachLoadedScene([&](Scene& s) { s.ForEachObject(fn, false); });
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  // A path "a/b" names a child below a root.
  GameObject* found = nullptr;
  size_t slash = name.find('/');
  ForEachActive([&](GameObject* g) {
    // The walk is not cut short; later objects are merely skipped, so the first match wins.
    if (found) return;
    if (slash == std::string_view::npos) {
      if (g->name() == name) found = g;
    } else if (!g->transform()->parent() && g->name() == name.substr(0, slash)) {
      // For "Car/Wheel/Hub" the root must be named "Car" and its transform is asked for
      // "Wheel/Hub". The child's own activity is tested because the walk vouched only for the
      // root. Without a hit, later roots of the same name are tried.
      Transform* t = g->transform()->Find(name.substr(slash + 1));
      if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
    }
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject* g) {
    if (!found && g->tag_ == tag) found = g;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachActive([&](GameObject* g) {
    if (g->tag_ == tag) out.push_back(g);
  });
  return out;
}

// Without a host nothing can wait, so the delay is ignored and the object goes at once.
void Destroy(Object* object, float delay) {
  if (!object) return;
  if (ObjectHost* host = ObjectHost::Current())
    host->ScheduleDestroy(object, delay);
  else
    ObjectLifecycle::DestroyNow(object);
}

void DestroyImmediate(Object* object) {
  if (object) ObjectLifecycle::DestroyNow(object);
}

void KeepAcrossLoads(Object* object) {
  GameObject* g = dynamic_cast<GameObject*>(object);
  if (!g)
    if (auto* c = dynamic_cast<Component*>(object)) g = c->gameObject();
  ObjectHost* host = ObjectHost::Current();
  if (!g || !host) return;
  GameObject* root = g->transform()->root()->gameObject();
  if (root != g)
    Log::Warning("KeepAcrossLoads only works for root objects; keeping its root " + root->name(), g->name());
  Scene* keep = host->PersistentScene();
  Scene* from = root->scene();
  if (!keep || from == keep) return;
  // Collected first so that no object changes scene during the walk. Scenes own objects one by
  // one, so each is handed over, but only the root joins the root list.
  std::vector<GameObject*> subtree;
  root->VisitSubtree([&](GameObject* x) { subtree.push_back(x); });
  for (GameObject* x : subtree) keep->Adopt(from->Release(x));
  keep->AddRoot(root);
}

}  // namespace engine
