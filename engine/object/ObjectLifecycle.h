#pragma once
// The callbacks that follow activation, creation and destruction. Shared by game objects, the scene loader and the
// runtime so the order is the same everywhere.
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;

class ObjectLifecycle {
 public:
  // Recomputes active-in-hierarchy below `root` and runs creation/enable or disable callbacks where it changed.
  static void RefreshActive(GameObject* root);
  // Creation and enable of one component whose object is active (AddComponent, instantiate).
  static void Awaken(Component* c);
  static void SetBehaviourEnabled(Behaviour* b, bool enabled);
  // The real destruction: disable, then destroy callbacks (children before parents), then the memory.
  static void DestroyNow(Object* object);
  static void MarkDestroyPending(Object* o);
  // Frees a subtree without running any of its callbacks, still leaving no trace in the runtime's lists (starts,
  // updates, delayed calls, routines) or handles. The last resort of a scene unload whose destroy callbacks keep
  // creating objects.
  static void FreeWithoutCallbacks(GameObject* root);
  // For changes refused on a busy object (see GameObject::IsBusy): one error naming the object, what was refused
  // and the deferred way to do it.
  static void RefuseBusy(const GameObject* g, const std::string& change, const std::string& instead);

 private:
  static void Enable(Behaviour* b);
  static void Disable(Behaviour* b, bool deactivating);
  static void DestroyComponentNow(Component* c);
  static void DestroyGameObjectNow(GameObject* g);
  // Unregisters and frees a subtree (children before parents in `order`) whose callbacks are done.
  static void ReleaseSubtree(GameObject* root, const std::vector<GameObject*>& order,
                             const std::vector<Component*>& comps);
};

}  // namespace engine
