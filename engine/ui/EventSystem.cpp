/*
 * Turns each pointer event into a ray cast and then into handler calls, keeping one record per
 * pointer id between events. ProcessPointer refreshes the record and passes it on by phase: Press
 * stores the pressed and dragged objects, DragStep and Release act on them, and EnterAndExit
 * tracks what is hovered. The selected object is shared by all pointers. Callbacks may destroy
 * objects, so those needed afterwards are held as handles and read again.
 */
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

// The right and middle mouse buttons share the left button's hover; only it and touches enter and exit.
bool Hovers(const PointerEventData& d) { return d.pointerId >= -1; }

// Each walk starts at the object itself, so one object being the ancestor of the other counts. The
// first match is the deepest shared one; separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* x = a->transform(); x; x = x->parent())
    for (Transform* y = b->transform(); y; y = y->parent())
      if (x == y) return x->gameObject();
  return nullptr;
}

// One active raycaster on the graphic's own object or on any ancestor is enough.
bool HasRaycaster(const Graphic* g) {
  for (Transform* t = g->transform(); t; t = t->parent()) {
    auto* r = t->gameObject()->GetComponent<GraphicRaycaster>();
    if (r && r->isActiveAndEnabled()) return true;
  }
  return false;
}

}  // namespace

EventSystem::EventSystem(Runtime&) {}

EventSystem* EventSystem::current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& p) const {
  // Hit tests read the rectangles, so pending layout has to be applied before the draw list is
  // built.
  Canvas::ForceUpdateCanvases();
  std::vector<RaycastResult> hits;
  std::vector<UIDrawItem> items = UIDrawList::Build();
  // The list is in draw order, so walking it backwards gives the topmost graphic first. The
  // decrement inside the test visits 2, 1, 0 for three items and skips an empty list without
  // wrapping the unsigned index.
  for (size_t i = items.size(); i-- > 0;) {
    Graphic* g = items[i].graphic;
    if (!g->raycastTarget || !HasRaycaster(g)) continue;
    if (!CanvasGroup::Combined(g->gameObject()).blocksRaycasts) continue;
    if (!g->ContainsScreenPoint(p)) continue;
    RaycastResult r;
    r.gameObject = g->gameObject();
    r.graphic = g;
    Canvas* root = items[i].rootCanvas;
    // For an overlay canvas the result's camera is left unset.
    if (root->renderMode != Canvas::RenderMode::ScreenSpaceOverlay) r.camera = root->worldCamera;
    r.screenPosition = p;
    // Depth is the place in the draw order, so a larger number lies further in front.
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
  // Selecting the same object again sends no callbacks.
  if (selected_.Get() == object) return;
  BaseEventData data;
  Ref<GameObject> old = selected_;
  Ref<GameObject> fresh(object);
  // Stored before the callbacks, so a deselect handler that asks for the selection sees the new
  // one, and one that selects something else is not overwritten afterwards.
  selected_ = fresh;
  Execute<DeselectHandler>(old.Get(), [&](DeselectHandler& h) { h.OnDeselect(data); });
  // A deselect callback may have selected something else already, or destroyed the new selection.
  if (fresh.Get() && selected_ == fresh)
    Execute<SelectHandler>(fresh.Get(), [&](SelectHandler& h) { h.OnSelect(data); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // The handle is read as well, because the entered object may have been destroyed since the last
  // event.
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

// Moves the hover to another object, keeping in `hovered` each object that has been entered. Going
// from C in A/B/C to D in A/D exits C and B, then enters D, while A stays entered and hears
// nothing. Null leaves everything.
void EventSystem::EnterAndExit(PointerEventData& d, GameObject* newEnterObject) {
  // Handlers may destroy objects on the way: everything held across a callback is a handle.
  Ref<GameObject> newEnter(newEnterObject);
  auto chainUp = [](GameObject* from, GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = from ? from->transform() : nullptr; t && t->gameObject() != stop; t = t->parent())
      chain.emplace_back(t->gameObject());
    return chain;
  };
  // Without an old or a new object there is no common ancestor to keep, so everything entered is
  // left. This also covers an entered object that was destroyed.
  if (!newEnter.Get() || !d.pointerEnter.Get()) {
    // Leave from the innermost object outwards.
    std::vector<Ref<GameObject>> order = chainUp(d.pointerEnter.Get(), nullptr);
    // Objects entered earlier that are no longer above the entered one, for example after a change
    // of parent, still need their exit.
    for (auto& h : d.hovered)
      if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    std::vector<Ref<GameObject>> hovered = d.hovered;
    // The list is emptied before the callbacks, and the copy decides who gets an exit.
    d.hovered.clear();
    for (auto& h : order)
      if (std::find(hovered.begin(), hovered.end(), h) != hovered.end())
        Execute<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    if (!newEnter.Get()) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.Get() == newEnter.Get()) return;
  // Null when nothing was entered before, and then the new object's whole parent chain is entered.
  Ref<GameObject> common(CommonRoot(d.pointerEnter.Get(), newEnter.Get()));
  // Exit up to the common ancestor, which stays entered.
  for (auto& g : chainUp(d.pointerEnter.Get(), common.Get())) {
    Execute<PointerExitHandler>(g.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(d); });
    std::erase_if(d.hovered, [&g](const Ref<GameObject>& r) { return r == g || !r; });
  }
  if (!newEnter.Get()) {
    d.pointerEnter = nullptr;
    return;
  }
  // Set before the enter callbacks, so handlers already see the new object in the event data.
  d.pointerEnter = newEnter;
  for (auto& g : chainUp(newEnter.Get(), common.Get())) {
    if (!g.Get()) continue;
    Execute<PointerEnterHandler>(g.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
    // Recorded even when the object has no enter handler, since the list tracks objects rather
    // than handlers.
    d.hovered.push_back(g);
  }
}

// Starts a press: resets the click and drag state, updates selection and hover, then picks the
// press and drag targets. Release compares against what is stored here.
void EventSystem::Press(PointerEventData& d, GameObject* overObject) {
  Ref<GameObject> over(overObject);
  d.eligibleForClick = true;
  d.delta = Vector2::Zero();
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Pressing elsewhere than the selected object deselects it.
  if (GetEventHandler<SelectHandler>(over.Get()) != selected_.Get()) SetSelectedGameObject(nullptr);
  if (Hovers(d) && d.pointerEnter.Get() != over.Get()) EnterAndExit(d, over.Get());

  // The nearest object that takes the press wins, even if it takes no clicks. Release clicks only
  // when this object is also the nearest click handler, so a child that handles just the press
  // keeps its parent from being clicked.
  Ref<GameObject> pressed(
      ExecuteHierarchy<PointerDownHandler>(over.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(d); }));
  if (!pressed.Get()) pressed = GetEventHandler<PointerClickHandler>(over.Get());
  // A component that only listens for the release still gets it.
  if (!pressed.Get()) pressed = GetEventHandler<PointerUpHandler>(over.Get());

  float now = Time::unscaledTime();
  // Presses at 1.00, 1.25 and 1.50 seconds on one object count 1, 2 and 3, because each is timed
  // from the press before it. Release is what sets `lastPress`.
  if (pressed.Get() && pressed == d.lastPress && now - d.clickTime < kMultiClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;

  d.pointerPress = pressed;
  d.rawPointerPress = over;
  // Found separately from the pressed object, so a press on a button can drag a container above
  // it.
  d.pointerDrag = GetEventHandler<DragHandler>(over.Get());
  if (GameObject* drag = d.pointerDrag.Get())
    Execute<InitializePotentialDragHandler>(drag,
                                            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Ends a press in a fixed order: pointer up, then either a click or a drop, then end of drag.
void EventSystem::Release(PointerEventData& d, GameObject* overObject) {
  Ref<GameObject> over(overObject);
  Ref<GameObject> pressed = d.pointerPress;
  Execute<PointerUpHandler>(pressed.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickTarget = GetEventHandler<PointerClickHandler>(over.Get());
  bool dragged = d.pointerDrag.Get() && d.dragging;
  // A click takes precedence over a drop: an object that is both pressed and dragged, and is
  // released over itself, is clicked and no drop is sent.
  if (pressed.Get() && pressed.Get() == clickTarget && d.eligibleForClick)
    Execute<PointerClickHandler>(pressed.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(d); });
  else if (dragged)
    ExecuteHierarchy<DropHandler>(over.Get(), [&](DropHandler& h) { h.OnDrop(d); });
  // Cleared only after the callbacks above, so their handlers can still read the pressed object.
  // The drag target is kept until OnEndDrag has run.
  d.eligibleForClick = false;
  d.lastPress = pressed;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  if (dragged) Execute<EndDragHandler>(d.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void EventSystem::DragStep(PointerEventData& d) {
  if (!d.pointerDrag.Get() || !d.IsPointerMoving()) return;
  float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
  // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag. A negative threshold counts as 0.
  if (!d.dragging && (!d.useDragThreshold || (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold)) {
    Execute<BeginDragHandler>(d.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
    // Set after the callback, so OnBeginDrag still sees `dragging` as false; the first OnDrag
    // follows in the same step.
    d.dragging = true;
  }
  if (!d.dragging) return;
  // Once something else drags, the pressed object is released without a click.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    Execute<PointerUpHandler>(d.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  Execute<DragHandler>(d.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessPointer(const PointerInput& in) {
  // Has to be asked before the next line, which creates the record when it is absent.
  bool known = pointers_.count(in.pointerId) > 0;
  PointerEventData& d = pointers_[in.pointerId];
  d.pointerId = in.pointerId;
  d.button = in.pointerId == -2   ? PointerEventData::InputButton::Right
             : in.pointerId == -3 ? PointerEventData::InputButton::Middle
                                  : PointerEventData::InputButton::Left;
  // Uses the previous position, so it must come before that is overwritten. A pointer seen for the
  // first time has not moved.
  d.delta = known ? in.position - d.position : Vector2::Zero();
  d.position = in.position;
  d.scrollDelta = in.phase == PointerInput::Phase::Scroll ? in.scrollDelta : Vector2::Zero();
  d.Reset();
  d.pointerCurrentRaycast = Raycast(in.position);
  Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;
  bool touch = in.pointerId >= 0;

  switch (in.phase) {
    case PointerInput::Phase::Down: Press(d, over.Get()); break;
    case PointerInput::Phase::Move:
      // A touch that is not down does not hover.
      if (Hovers(d) && (!touch || d.rawPointerPress.Get() || d.pointerPress.Get() || d.pointerDrag.Get()))
        EnterAndExit(d, over.Get());
      DragStep(d);
      break;
    case PointerInput::Phase::Up:
    case PointerInput::Phase::Cancel:
      // A cancel still sends the pointer up and ends a drag, but cannot click.
      if (in.phase == PointerInput::Phase::Cancel) d.eligibleForClick = false;
      Release(d, over.Get());
      if (touch) {
        EnterAndExit(d, nullptr);
        // The erase destroys the record `d` refers to, so nothing may use it afterwards.
        pointers_.erase(in.pointerId);
        return;
      }
      if (Hovers(d) && over.Get() != d.pointerEnter.Get()) {
        // Passing null first exits the whole chain, so shared ancestors also get an exit and a new
        // enter, unlike on a move.
        EnterAndExit(d, nullptr);
        EnterAndExit(d, over.Get());
      }
      break;
    case PointerInput::Phase::Scroll:
      if (Hovers(d)) EnterAndExit(d, over.Get());
      if (d.IsScrolling()) ExecuteHierarchy<ScrollHandler>(over.Get(), [&](ScrollHandler& h) { h.OnScroll(d); });
      break;
  }
}

void EventSystem::InjectText(std::string_view utf8) {
  // Text is dropped when nothing is selected or the selected object has no input field.
  if (auto* field = selected_.Get() ? selected_->GetComponent<InputField>() : nullptr) field->ProcessText(utf8);
}

void EventSystem::InjectKey(InputField::Key key) {
  if (auto* field = selected_.Get() ? selected_->GetComponent<InputField>() : nullptr) field->ProcessKey(key);
}

}  // namespace engine
