#include "engine/object/ObjectLifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Scene.h"

namespace engine {

namespace {
bool ParentActive(const GameObject* g) {
  Transform* p = g->transform()->parent();
  return !p || p->gameObject()->activeInHierarchy();
}
}  // namespace

void ObjectLifecycle::SetStarted(Behaviour* b) { b->started_ = true; }

void ObjectLifecycle::MarkDestroyPending(Object* o) { o->destroyPending_ = true; }

void ObjectLifecycle::Enable(Behaviour* b) {
  if (b->live_) return;
  b->live_ = true;
  if (auto* h = ObjectHost::Current()) h->BehaviourEnabled(b);
  b->OnEnable();
}

void ObjectLifecycle::Disable(Behaviour* b, bool deactivating) {
  if (!b->live_) return;
  b->live_ = false;
  if (auto* h = ObjectHost::Current()) {
    h->BehaviourDisabled(b);
    if (deactivating) h->BehaviourDeactivated(b);
  }
  b->OnDisable();
}

void ObjectLifecycle::Awaken(Component* c) {
  Ref<Component> ref(c);
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
    if (!ref) return;
  }
  GameObject* g = c->gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(c); b && b->enabled_ && g->activeInHierarchy() && !b->IsDestroyPending())
    Enable(b);
}

void ObjectLifecycle::SetBehaviourEnabled(Behaviour* b, bool enabled) {
  if (b->enabled_ == enabled) return;
  b->enabled_ = enabled;
  GameObject* g = b->gameObject();
  if (!g || !g->activeInHierarchy() || !b->awoken_) return;
  if (enabled)
    Enable(b);
  else
    Disable(b, false);
}

void ObjectLifecycle::RefreshActive(GameObject* root) {
  // Flags first for the whole subtree, then callbacks, so a callback sees a consistent hierarchy.
  std::vector<Ref<GameObject>> changed;
  std::vector<bool> nowActive;
  root->VisitSubtree([&](GameObject* g) {
    bool active = g->activeSelf_ && ParentActive(g);
    if (active != g->activeInHierarchy_) {
      g->activeInHierarchy_ = active;
      changed.emplace_back(g);
      nowActive.push_back(active);
    }
  });
  for (size_t i = 0; i < changed.size(); ++i) {
    GameObject* g = changed[i].Get();
    if (!g || g->activeInHierarchy_ != nowActive[i]) continue;
    std::vector<Ref<Component>> comps;
    for (auto& c : g->components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c || g->activeInHierarchy_ != nowActive[i]) continue;
      if (nowActive[i]) {
        if (!c->IsDestroyPending() || c->awoken_) Awaken(c);
      } else if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Disable(b, true);
      }
    }
  }
}

void ObjectLifecycle::DestroyNow(Object* object) {
  if (!object || object->destroyed_) return;
  if (auto* g = dynamic_cast<GameObject*>(object)) {
    DestroyGameObjectNow(g);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (dynamic_cast<Transform*>(c) && c->gameObject()) {
      Log::Error("Destroying the transform component is not permitted; destroy the game object instead",
                 c->gameObject()->name());
      return;
    }
    DestroyComponentNow(c);
  } else {
    object->destroyed_ = true;
    delete object;
  }
}

void ObjectLifecycle::DestroyComponentNow(Component* c) {
  c->destroyed_ = true;
  c->destroyPending_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(c)) Disable(b, true);
  if (c->awoken_) c->OnDestroy();
  if (auto* h = ObjectHost::Current()) h->ComponentDestroyed(c);
  if (ObjectRegistry* r = ObjectRegistry::Current()) r->Unregister(c->handle_);
  GameObject* g = c->gameObject();
  if (!g) {
    delete c;
    return;
  }
  auto& v = g->components_;
  auto it = std::find_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; });
  if (it != v.end()) v.erase(it);
  ++g->componentsVersion_;
}

void ObjectLifecycle::DestroyGameObjectNow(GameObject* root) {
  // Children before parents.
  std::vector<GameObject*> order;
  root->VisitSubtree([&](GameObject* g) { order.push_back(g); });
  std::reverse(order.begin(), order.end());
  for (GameObject* g : order) g->destroyed_ = g->destroyPending_ = true;

  ObjectHost* host = ObjectHost::Current();
  for (GameObject* g : order)
    for (auto& c : g->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Disable(b, true);
  for (GameObject* g : order)
    for (size_t i = g->components_.size(); i-- > 0;) {
      Component* c = g->components_[i].get();
      c->destroyed_ = c->destroyPending_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  ObjectRegistry* reg = ObjectRegistry::Current();
  for (GameObject* g : order) {
    for (auto& c : g->components_) {
      if (host) host->ComponentDestroyed(c.get());
      if (reg) reg->Unregister(c->handle_);
    }
    if (reg) reg->Unregister(g->handle_);
  }

  // Unlink the subtree from its parent or its scene, then free it.
  Transform* t = root->transform();
  if (Transform* p = t->parent_) {
    auto& kids = p->children_;
    kids.erase(std::find(kids.begin(), kids.end(), t));
    t->parent_ = nullptr;
  }
  for (GameObject* g : order) {
    g->transform_->children_.clear();
    if (Scene* s = g->scene()) {
      std::unique_ptr<GameObject> owned = s->Release(g);
      owned.reset();
    } else {
      delete g;
    }
  }
}

}  // namespace engine
