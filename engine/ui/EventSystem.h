#pragma once
// Routes pointers to the UI: each pointer event is cast onto the graphics under it (topmost first), and press,
// release, click, enter, exit, drag and scroll callbacks go to the hit object or the nearest object above it that
// handles them. Input feeds it through ProcessPointer (tests call it directly); it also keeps the selected object.
#include <map>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct PointerInput {
  enum class Phase { Down, Move, Up, Cancel, Scroll };
  int pointerId = -1;  // mouse buttons -1, -2, -3; touches from 0
  Phase phase = Phase::Move;
  Vector2 position;  // screen pixels from the bottom-left corner
  Vector2 scrollDelta;
};

class EventSystem final : public RuntimeSystem {
 public:
  explicit EventSystem(Runtime& runtime);
  // The event system of the current runtime (made on first use); null without a runtime.
  static EventSystem* current();

  // Pointer travel, in pixels, before a press turns into a drag.
  int pixelDragThreshold = 10;

  void ProcessPointer(const PointerInput& input);
  // Typed text and editing keys for the focused input field.
  void InjectText(std::string_view utf8);
  void InjectKey(InputField::Key key);

  // Graphics under a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
  RaycastResult Raycast(const Vector2& screenPoint) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The pointer's state, or null for a pointer never seen (or a touch that ended).
  const PointerEventData* GetPointerData(int pointerId) const;

  void BeginFrame() override;

  // ---- dispatch helpers --------------------------------------------------------------------------------------
  // Calls `fn` on every live handler of H on `object`; true when there was one.
  template <class H, class F>
  static bool Execute(GameObject* object, F&& fn);
  // The nearest object at or above `object` with a handler of H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object);
  // Execute on that object; returns it (or null, also when a handler destroyed it).
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* object, F&& fn) {
    Ref<GameObject> target(GetEventHandler<H>(object));
    if (target.Get()) Execute<H>(target.Get(), std::forward<F>(fn));
    return target.Get();
  }

 private:
  template <class H>
  static H* AsHandler(Component* c);
  void EnterAndExit(PointerEventData& data, GameObject* newEnter);
  void Press(PointerEventData& data, GameObject* over);
  void Release(PointerEventData& data, GameObject* over);
  void DragStep(PointerEventData& data);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

template <class H>
H* EventSystem::AsHandler(Component* c) {
  H* h = dynamic_cast<H*>(c);
  if (!h) return nullptr;
  if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return nullptr;
  return h;
}

template <class H, class F>
bool EventSystem::Execute(GameObject* object, F&& fn) {
  if (!object || !object->activeInHierarchy()) return false;
  // By handle: a handler may destroy its neighbours.
  std::vector<Ref<Component>> targets;
  for (auto& c : object->Components())
    if (AsHandler<H>(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || c->IsDestroyPending()) continue;
    if (H* h = AsHandler<H>(c)) {
      fn(*h);
      any = true;
    }
  }
  return any;
}

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) continue;
    for (auto& c : g->Components())
      if (!c->IsDestroyPending() && AsHandler<H>(c.get())) return g;
  }
  return nullptr;
}

}  // namespace engine
