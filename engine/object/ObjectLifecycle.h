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
  // For changes refused on a busy object (see GameObject::IsBusy): one error naming the object, what was refused
  // and the deferred way to do it.
  static void RefuseBusy(const GameObject* g, const std::string& change, const std::string& instead);

 private:
  static void Enable(Behaviour* b);
  static void Disable(Behaviour* b, bool deactivating);
  static void DestroyComponentNow(Component* c);
  static void DestroyGameObjectNow(GameObject* g);
};

}  // namespace engine
