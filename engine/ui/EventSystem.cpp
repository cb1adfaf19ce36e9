#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {

// Two presses on the same object closer than this count as a double click.
constexpr float kMultiClickTime = 0.3f;

GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* x = a->transform(); x; x = x->parent())
    for (Transform* y = b->transform(); y; y = y->parent())
      if (x == y) return x->gameObject();
  return nullptr;
}

bool HasRaycaster(const Graphic* g) {
  for (Transform* t = g->transform(); t; t = t->parent()) {
    auto* r = t->gameObject()->GetComponent<GraphicRaycaster>();
    if (r && r->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {}

EventSystem* EventSystem::current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& p) const {
  Canvas::ForceUpdateCanvases();
  std::vector<RaycastResult> hits;
  std::vector<UIDrawItem> items = UIDrawList::Build();
  for (size_t i = items.size(); i-- > 0;) {
    Graphic* g = items[i].graphic;
    if (!g->raycastTarget || !HasRaycaster(g)) continue;
    if (!CanvasGroup::Combined(g->gameObject()).blocksRaycasts) continue;
    if (!g->ContainsScreenPoint(p)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    Canvas* root = items[i].rootCanvas;
    if (root->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) r.camera = root->worldCamera;
    r.screenPosition = p;
    r.depth = static_cast<int>(i);
    RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), p, root->EventCamera(),
                                                             r.worldPosition);
    hits.push_back(r);
  }
  return hits;
}

RaycastResult EventSystem::Raycast(const Vector2& p) const {
  auto hits = RaycastAll(p);
  return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  BaseEventData data;
  GameObject* old = selected_.Get();
  selected_ = object;
  Execute<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data); });
  // A deselect callback may have selected something else already.
  if (selected_.Get() == object) Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::BeginFrame() {
  if (GameObject* s = selected_.Get()) {
    BaseEventData data;
    Execute<UpdateSelectedHandler>(s, [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  }
}

void EventSystem::EnterAndExit(PointerEventData& d, GameObject* newEnter) {
  if (!newEnter || !d.pointerEnter.Get()) {
    auto hovered = d.hovered;
    d.hovered.clear();
    for (auto& h : hovered) Execute<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.Get() == newEnter) return;
  GameObject* common = CommonRoot(d.pointerEnter.Get(), newEnter);
  // Exit up to the common ancestor, which stays entered.
  if (GameObject* old = d.pointerEnter.Get()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      GameObject* g = t->gameObject();
      if (g == common) break;
      Execute<PointerExitHandler>(g, [&](PointerExitHandler& x) { x.OnPointerExit(d); });
      std::erase_if(d.hovered, [g](const Ref<GameObject>& r) { return r.Get() == g || !r; });
    }
  }
  d.pointerEnter = newEnter;
  std::vector<GameObject*> chain;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) chain.push_back(t->gameObject());
  for (GameObject* g : chain) {
    Execute<PointerEnterHandler>(g, [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
    d.hovered.emplace_back(g);
  }
}

void EventSystem::Press(PointerEventData& d, GameObject* over) {
  d.eligibleForClick = true;
  d.delta = Vector2::Zero();
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing elsewhere than the selected object deselects it.
  if (GetEventHandler<SelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
  if (d.pointerEnter.Get() != over) EnterAndExit(d, over);

  GameObject* pressed = ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
  if (!pressed) pressed = GetEventHandler<PointerClickHandler>(over);

  float now = Time::unscaledTime();
  if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < kMultiClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerDrag = GetEventHandler<DragHandler>(over);
  if (GameObject* drag = d.pointerDrag.Get())
    Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Release(PointerEventData& d, GameObject* over) {
  GameObject* pressed = d.pointerPress.Get();
  Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickTarget = GetEventHandler<PointerClickHandler>(over);
  bool dragged = d.pointerDrag.Get() && d.dragging;
  if (pressed && pressed == clickTarget && d.eligibleForClick)
    Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
  else if (dragged)
    ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(d); });
  d.eligibleForClick = false;
  d.lastPress = pressed;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (dragged) Execute<EndDragHandler>(d.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void EventSystem::DragStep(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.Get();
  if (!drag || !d.IsPointerMoving()) return;
  float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
  if (!d.dragging && (!d.useDragThreshold || (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold)) {
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  if (!d.dragging) return;
  // Once something else drags, the pressed object is released without a click.
  if (d.pointerPress.Get() != drag) {
    Execute<PointerUpHandler>(d.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessPointer(const PointerInput& in) {
  bool known = pointers_.count(in.pointerId) > 0;
  PointerEventData& d = pointers_[in.pointerId];
  d.pointerId = in.pointerId;
  d.button = in.pointerId == -2   ? PointerEventData::InputButton::Right
             : in.pointerId == -3 ? PointerEventData::InputButton::Middle
                                  : PointerEventData::InputButton::Left;
  d.delta = known ? in.position - d.position : Vector2::Zero();
  d.position = in.position;
  d.scrollDelta = in.phase == PointerInput::Phase::Scroll ? in.scrollDelta : Vector2::Zero();
  d.Reset();
  d.pointerCurrentRaycast = Raycast(in.position);
  GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
  bool touch = in.pointerId >= 0;

  switch (in.phase) {
    case PointerInput::Phase::Down:
      Press(d, over);
      break;
    case PointerInput::Phase::Move:
      // A touch that is not down does not hover.
      if (!touch || d.rawPointerPress.Get() || d.pointerPress.Get() || d.pointerDrag.Get()) EnterAndExit(d, over);
      DragStep(d);
      break;
    case PointerInput::Phase::Up:
    case PointerInput::Phase::Cancel:
      if (d.delta.SqrMagnitude() > 0.0f) DragStep(d);
      if (in.phase == PointerInput::Phase::Cancel) d.eligibleForClick = false;
      Release(d, over);
      if (touch) {
        EnterAndExit(d, nullptr);
        pointers_.erase(in.pointerId);
        return;
      }
      if (over != d.pointerEnter.Get()) {
        EnterAndExit(d, nullptr);
        EnterAndExit(d, over);
      }
      break;
    case PointerInput::Phase::Scroll:
      EnterAndExit(d, over);
      if (d.IsScrolling()) ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(d); });
      break;
  }
}

void EventSystem::InjectText(std::string_view utf8) {
  if (auto* field = selected_.Get() ? selected_->GetComponent<InputField>() : nullptr) field->ProcessText(utf8);
}

void EventSystem::InjectKey(InputField::Key key) {
  if (auto* field = selected_.Get() ? selected_->GetComponent<InputField>() : nullptr) field->ProcessKey(key);
}

}  // namespace engine
