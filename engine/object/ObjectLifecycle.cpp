#include "engine/object/ObjectLifecycle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyEpoch.h"
#include "engine/object/LiveList.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Scene.h"

namespace engine {

namespace {
bool ParentActive(const GameObject* g) {
  Transform* p = g->transform()->parent();
  return !p || p->gameObject()->activeInHierarchy();
}
}  // namespace

void ObjectLifecycle::MarkDestroyPending(Object* o) { o->destroyPending_ = true; }

void ObjectLifecycle::RefuseBusy(const GameObject* g, const std::string& change, const std::string& instead) {
  Log::Error(change + " refused: '" + g->name() + "' is busy running destroy callbacks; " + instead, g->name());
}

void ObjectLifecycle::Enable(Behaviour* b) {
  // Nothing comes back to life on an object that is going.
  if (b->live_ || (b->gameObject() && b->gameObject()->destroyed_)) return;
  b->live_ = true;
  if (auto* h = ObjectHost::Current()) {
    LiveLists::For(*h).Joined(b);
    h->BehaviourEnabled(b);
  }
  b->OnEnable();
}

void ObjectLifecycle::Disable(Behaviour* b, bool deactivating) {
  if (!b->live_) return;
  b->live_ = false;
  if (auto* h = ObjectHost::Current()) {
    LiveLists::For(*h).Left(b);
    h->BehaviourDisabled(b);
    if (deactivating) h->BehaviourDeactivated(b);
  }
  b->OnDisable();
}

void ObjectLifecycle::Awaken(Component* c) {
  if (const ObjectHost* h = ObjectHost::Current(); h && h->Editing()) return;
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
      BumpActivityEpoch();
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
  GameObject* g = c->gameObject();
  if (g && g->destroyed_) return;  // it goes with its object, whose destroy is running
  c->destroyed_ = true;
  c->destroyPending_ = true;
  // The object stays put while this component's callbacks run: they cannot destroy it under us.
  if (g) ++g->busy_;
  if (auto* b = dynamic_cast<Behaviour*>(c)) Disable(b, true);
  if (c->awoken_) c->OnDestroy();
  if (g) --g->busy_;
  if (auto* h = ObjectHost::Current()) h->ComponentDestroyed(c);
  if (ObjectRegistry* r = ObjectRegistry::Current()) r->Unregister(c->handle_);
  if (!g) {
    delete c;
    return;
  }
  auto& v = g->components_;
  auto it = std::find_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; });
  if (it != v.end()) v.erase(it);
  ++g->componentsVersion_;
  BumpHierarchyEpoch();
}

void ObjectLifecycle::DestroyGameObjectNow(GameObject* root) {
  std::vector<GameObject*> order;
  root->VisitSubtree([&](GameObject* g) { order.push_back(g); });
  // Freeing an object whose destroy callbacks are on the stack (its own, or a child's) would pull the memory from
  // under them; the deferred destroy runs once they are done.
  for (GameObject* g : order)
    if (g->busy_) {
      RefuseBusy(g, "DestroyImmediate of '" + root->name() + "'", "use Destroy, which runs at the end of the frame");
      return;
    }

  // Children before parents. From here on the subtree is busy: it takes no new components, children or transforms,
  // and its components go only with it, so the lists below stay valid through every callback.
  std::reverse(order.begin(), order.end());
  std::vector<Component*> comps;
  std::vector<size_t> firstComp;  // where each object's components start in comps
  for (GameObject* g : order) {
    firstComp.push_back(comps.size());
    g->destroyed_ = g->destroyPending_ = true;
    ++g->busy_;
    for (auto& c : g->components_) {
      c->destroyPending_ = true;
      comps.push_back(c.get());
    }
  }
  firstComp.push_back(comps.size());

  for (Component* c : comps)
    if (auto* b = dynamic_cast<Behaviour*>(c)) Disable(b, true);
  // Destroy callbacks: per object, components last to first.
  for (size_t gi = 0; gi < order.size(); ++gi)
    for (size_t i = firstComp[gi + 1]; i-- > firstComp[gi];) {
      Component* c = comps[i];
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
    }
  ReleaseSubtree(root, order, comps);
}

void ObjectLifecycle::FreeWithoutCallbacks(GameObject* root) {
  std::vector<GameObject*> order;
  root->VisitSubtree([&](GameObject* g) { order.push_back(g); });
  std::reverse(order.begin(), order.end());
  std::vector<Component*> comps;
  ObjectHost* host = ObjectHost::Current();
  for (GameObject* g : order) {
    g->destroyed_ = g->destroyPending_ = true;
    for (auto& c : g->components_) {
      c->destroyed_ = c->destroyPending_ = true;
      comps.push_back(c.get());
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && b->live_ && host) {
        b->live_ = false;
        LiveLists::For(*host).Left(b);
        host->BehaviourDisabled(b);
      }
    }
  }
  ReleaseSubtree(root, order, comps);
}

void ObjectLifecycle::ReleaseSubtree(GameObject* root, const std::vector<GameObject*>& order,
                                     const std::vector<Component*>& comps) {
  ObjectHost* host = ObjectHost::Current();
  ObjectRegistry* reg = ObjectRegistry::Current();
  for (Component* c : comps) {
    if (host) host->ComponentDestroyed(c);
    if (reg) reg->Unregister(c->handle_);
  }
  for (GameObject* g : order)
    if (reg) reg->Unregister(g->handle_);

  // Unlink the subtree from its parent or its scene, then free it.
  Transform* t = root->transform();
  if (Transform* p = t->parent_) {
    auto& kids = p->children_;
    kids.erase(std::find(kids.begin(), kids.end(), t));
    ++p->childrenVersion_;
    t->parent_ = nullptr;
    t->MarkWorldDirty();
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
