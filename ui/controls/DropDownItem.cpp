/*
 * Keeps a list of strings, one chosen value and a row of menu elements in step, and lays out and
 * animates the menu. Init makes or reuses elements, links their clicks, places them through
 * UpdateSizeInfo and ends folded. A click runs OnElementToggle and then SetValue, which validates,
 * raises ValueChangeEvent and refreshes label and ticks. itemList and itemButtons share their
 * indexes, so element i shows string i. ToggleFold animates towards the fold scale that
 * UpdateSizeInfo picked for the direction.
 */
#include "ui/controls/DropDownItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Template.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ui/CanvasGroupTween.h"
#include "engine/ui/CanvasGroup.h"

void DropDownItem::Reflect(engine::TypeInfo& t) {
  t.Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
      .Field("AutoInit", &DropDownItem::AutoInit)
      .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
      .Field("foldFlag", &DropDownItem::foldFlag)
      .Field("direction", &DropDownItem::direction)
      .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
      .Field("selectValue", &DropDownItem::selectValue)
      .Field("itemPrefab", &DropDownItem::itemPrefab)
      .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
      .Field("menuBgMask", &DropDownItem::menuBgMask)
      .Field("_menuRoot", &DropDownItem::_menuRoot)
      .Field("itemList", &DropDownItem::itemList)
      .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent);
  // Init, ToggleFold and UpdateSizeInfo are overloaded, so the casts pick the versions without
  // arguments.
  t.Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init))
      .Method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold))
      .Method("UpdateSizeInfo", static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo));
}

void DropDownItem::Start() {
  if (!AutoInit) return;
  // The component may be destroyed during the delay, so the callback tests its Ref before calling
  // Init.
  engine::Ref<DropDownItem> self(this);
  engine::Tween::DelayedCall(
      autoInitDelayTime,
      [self] {
        if (self) self->Init();
      },
      true)
      ->SetTarget(this);
}

std::string DropDownItem::Validated(const std::string& value) const {
  // An empty value passes even when the list lacks it, as it stands for no choice. Another
  // unlisted value is logged and replaced by emptyValue.
  if (value.empty() || std::find(itemList.begin(), itemList.end(), value) != itemList.end()) return value;
  engine::Log::Error(name() + " didn't have a selection of Value(" + value + ")", name());
  return emptyValue;
}

void DropDownItem::SetValue(const std::string& value) {
  const std::string v = Validated(value);
  // Compared after validation, so a refused value raises no event when the value is already
  // emptyValue.
  if (v == _value) return;
  _value = v;
  // Listeners run before the refresh: they read the new Value() while label and ticks still show
  // the old one. If a listener sets another value, the refresh below shows that latest one.
  ValueChangeEvent.Invoke(this);
  RefreshShownValue();
}

void DropDownItem::Select(std::string_view value) {
  // The first element with this label takes the same path as a click. Without a match, as when no
  // elements exist, the value is set directly.
  for (const auto& e : itemButtons)
    if (e && e->Equals(std::string(value))) return OnElementToggle(e.Get());
  SetValue(std::string(value));
}

void DropDownItem::RefreshShownValue() {
  if (selectValue) selectValue->SetText(_value);
  for (const auto& e : itemButtons)
    if (e) e->SetToggleWithoutEvent(e->Equals(_value));
}

void DropDownItem::Init(const std::vector<std::string>& targetList) {
  // Keeps the current value if the new list has it, else takes the first entry: with "C" chosen
  // and a list of "A" and "B", the value becomes "A" without an event. An empty list leaves the
  // value for the next Init to validate.
  if (std::find(targetList.begin(), targetList.end(), _value) == targetList.end() && !targetList.empty())
    _value = targetList.front();
  // The copy matters: selectItem would otherwise refer to _value itself, and replacing a refused
  // value there would also change the selectItem tested before the event is raised.
  Init(targetList, std::string(_value));
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
  itemList = targetList;
  if (itemPrefab) itemPrefab->gameObject()->SetActive(false);
  const bool vertical = direction == DropDownDirction::Up || direction == DropDownDirction::Down;
  float alignSize = 0;
  // The axis across the opening direction: a menu that opens up or down takes the field's width,
  // one that opens sideways its height.
  const auto axis = vertical ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical;
  if (alignElementWithContent && selectValue) {
    alignSize = vertical ? selectValue->size().x : selectValue->size().y;
    if (itemButtonRoot) itemButtonRoot->SetSizeWithCurrentAnchors(axis, alignSize);
    if (itemPrefab && itemPrefab->elementRect()) itemPrefab->elementRect()->SetSizeWithCurrentAnchors(axis, alignSize);
  }
  if (itemButtons.size() != itemList.size()) {
    // Dead entries go first, so that the counts below cover usable elements only. Surplus ones are
    // then removed from the back: with five elements and three strings, indexes 4 and 3 are
    // destroyed and 0 to 2 get new texts.
    std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e || e->IsDestroyPending(); });
    while (itemButtons.size() > itemList.size()) {
      engine::Destroy(itemButtons.back()->gameObject());
      itemButtons.pop_back();
    }
  }
  for (size_t i = 0; i < itemList.size(); ++i) {
    if (i >= itemButtons.size()) {
      // Without a template no further elements can be made, but itemList stays complete and values
      // can still be set.
      if (!itemPrefab) break;
      engine::GameObject* copy = engine::Instantiate(itemPrefab->gameObject(), itemButtonRoot.Get(), false);
      copy->transform()->SetLocalScale(itemPrefab->transform()->localScale());
      copy->SetActive(true);  // the template itself is usually kept hidden
      auto* element = copy->GetComponent<DropDownItemElement>();
      element->SetToggleWithoutEvent(false);
      itemButtons.emplace_back(element);
    }
    DropDownItemElement* e = itemButtons[i].Get();
    LinkElement(e);
    e->SetText(itemList[i]);
    if (alignElementWithContent && selectValue && e->elementRect())
      e->elementRect()->SetSizeWithCurrentAnchors(axis, alignSize);
  }
  // Needs the finished element row, whose count gives the menu its length, and sets the foldScale_
  // used just below.
  UpdateSizeInfo(direction);
  if (itemButtonRoot) {
    // A fold tween still running would overwrite the scale set here.
    engine::Tween::Kill(itemButtonRoot.Get());
    itemButtonRoot->SetLocalScale(foldFlag ? foldScale_ : unfoldScale_);
  }
  // Assigned directly, so a valid starting choice raises no event. Listeners hear of it only when
  // a non-empty selection was refused and replaced.
  _value = selectItem;
  const std::string v = Validated(selectItem);
  if (v != selectItem) {
    _value = v;
    if (!selectItem.empty()) ValueChangeEvent.Invoke(this);
  }
  RefreshShownValue();
  ToggleFold(true);
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        std::span<DropDownItem* const> items) {
  for (size_t i = 0; i < items.size(); ++i) {
    // A null entry is logged and skipped, so the remaining drop-downs are still set up.
    if (!items[i]) {
      engine::Log::Error("Init items Null Element Item At Index " + std::to_string(i) + " -> " +
                         engine::Strings::ToString(engine::Time::unscaledTime()));
      continue;
    }
    items[i]->Init(targetList, selectItem);
  }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& call, std::span<DropDownItem* const> items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) {
      engine::Log::Error("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " +
                         engine::Strings::ToString(engine::Time::unscaledTime()));
      continue;
    }
    items[i]->ValueChangeEvent.AddListener(call);
  }
}

void DropDownItem::LinkElement(DropDownItemElement* element) {
  // Init also passes reused elements here; a second listener would handle each click twice.
  if (!element || std::any_of(linkedElements_.begin(), linkedElements_.end(),
                              [&](const engine::Ref<DropDownItemElement>& e) { return e.Get() == element; }))
    return;
  std::erase_if(linkedElements_, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
  linkedElements_.emplace_back(element);
  // A click on an entry (its toggle with events) is the choice of that entry.
  engine::Ref<DropDownItem> self(this);
  engine::Ref<DropDownItemElement> clicked(element);
  element->toggleEvent.AddListener([self, clicked] {
    if (self && clicked) self->OnElementToggle(clicked.Get());
  });
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
  int index = -1;
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    const bool on = itemButtons[i].Get() == clickItem;
    if (on) index = static_cast<int>(i);
    // Set without events, as an event would call back into this method through the linked
    // listener. Clicking the entry that is already on switches it off first, and this switches it
    // on again.
    if (itemButtons[i]) itemButtons[i]->SetToggleWithoutEvent(on);
  }
  // An element outside the row, or one beyond the end of itemList, selects emptyValue.
  SetValue(index >= 0 && static_cast<size_t>(index) < itemList.size() ? itemList[static_cast<size_t>(index)]
                                                                      : std::string(emptyValue));
}

// Offsets start past the value field and grow by one element size. Opening down with a field 40
// high and three elements 30 high gives offset -40 and interval -30: the elements sit at y -40,
// -70 and -100, and the root is |-40 - 90| = 130 high.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
  direction = targetDirection;
  const engine::Vector2 field = selectValue ? selectValue->size() : engine::Vector2{};
  const engine::Vector2 element = itemPrefab ? itemPrefab->size() : engine::Vector2{};
  offset_ = {field.x, field.y, 0};
  interval_ = {element.x, element.y, 0};
  engine::Vector2 anchor{0, 0.5f};
  switch (direction) {
    case DropDownDirction::Up:
      offset_ = {0, field.y, 0}, interval_ = {0, element.y, 0}, foldScale_ = {1, 0, 1}, anchor = {0.5f, 0};
      break;
    case DropDownDirction::Down:
      offset_ = {0, -field.y, 0}, interval_ = {0, -element.y, 0}, foldScale_ = {1, 0, 1}, anchor = {0.5f, 1};
      break;
    case DropDownDirction::Left:
      offset_ = {-field.x, 0, 0}, interval_ = {-element.x, 0, 0}, foldScale_ = {0, 1, 1}, anchor = {1, 0.5f};
      break;
    case DropDownDirction::Right:
      offset_ = {field.x, 0, 0}, interval_ = {element.x, 0, 0}, foldScale_ = {0, 1, 1}, anchor = {0, 0.5f};
      break;
  }
  const bool vertical = direction == DropDownDirction::Up || direction == DropDownDirction::Down;
  const engine::Vector3 span = offset_ + interval_ * static_cast<float>(itemButtons.size());
  auto place = [&](engine::RectTransform* r) {
    if (!r) return;
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    // The pivot equals the anchor, so folding shrinks the root towards the edge it opens from: the
    // top edge for Down, the right one for Left.
    r->SetPivot(anchor);
  };
  if (itemButtonRoot) {
    itemButtonRoot->SetSizeWithCurrentAnchors(
        vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
        std::fabs(vertical ? span.y : span.x));
    place(itemButtonRoot.Get());
    itemButtonRoot->SetAnchoredPosition3D({0, 0, 0});
  }
  if (itemPrefab) {
    place(itemPrefab->elementRect());
    if (itemPrefab->elementRect()) itemPrefab->elementRect()->SetAnchoredPosition3D({0, 0, 0});
  }
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    DropDownItemElement* e = itemButtons[i].Get();
    if (!e || !e->elementRect()) continue;
    place(e->elementRect());
    e->elementRect()->SetAnchoredPosition3D(offset_ + interval_ * static_cast<float>(i));
    e->gameObject()->SetActive(true);
  }
}

engine::Transform* DropDownItem::menuRoot() { return _menuRoot ? _menuRoot.Get() : transform(); }

engine::Canvas* DropDownItem::rootCanvas() {
  // Prefers a canvas on the topmost object, then one below it, and keeps the result while the Ref
  // holds.
  if (!_rootCanvas) {
    engine::Transform* root = transform()->root();
    _rootCanvas = root->GetComponent<engine::Canvas>();
    if (!_rootCanvas) _rootCanvas = root->GetComponentInChildren<engine::Canvas>(true);
  }
  return _rootCanvas.Get();
}

void DropDownItem::SetSortOrder(bool topFlag) {
  if (!menuBgMask) return;
  // The home position is recorded once, before anything is moved; on later calls the menu may
  // already hang under the canvas. -1 marks it as not yet recorded, since sibling indexes start at
  // 0.
  if (oldSiblingIndex < 0) {
    oldSiblingIndex = transform()->GetSiblingIndex();
    oldParent =
        transform()->parent() == menuBgMask.Get() ? static_cast<engine::Transform*>(menuBgMask.Get()) : transform();
  }
  menuBgMask->gameObject()->SetActive(topFlag);
  engine::Canvas* canvas = rootCanvas();
  engine::Transform* menu = menuRoot();
  if (topFlag && canvas) {
    menuBgMask->SetParent(canvas->transform(), true);
    // The backdrop becomes the last sibling before the menu does, so a lifted menu is drawn above
    // it.
    menuBgMask->SetAsLastSibling();
    // The default menu root is the drop-down itself: it stays where it is, above its own backdrop's old place.
    if (menu != transform() || oldParent.Get() != transform()) {
      menu->SetParent(canvas->transform(), true);
      menu->SetAsLastSibling();
    }
  } else if (!topFlag) {
    menuBgMask->SetParent(transform(), true);
    menuBgMask->SetAsFirstSibling();
    if (oldParent && menu != oldParent.Get() && menu != transform()) {
      menu->SetParent(oldParent.Get(), true);
      menu->SetSiblingIndex(oldSiblingIndex);
    }
  }
  // Anchors are relative to the parent, which has just changed. Corner anchors with zero offsets
  // make the backdrop fill the canvas while open and the drop-down while folded.
  menuBgMask->SetAnchorMin({0, 0});
  menuBgMask->SetAnchorMax({1, 1});
  menuBgMask->SetAnchoredPosition({0, 0});
  menuBgMask->SetOffsetMin({0, 0});
  menuBgMask->SetOffsetMax({0, 0});
}

void DropDownItem::ToggleFold(bool flag) {
  SetSortOrder(!flag);
  foldFlag = flag;
  if (itemButtonRoot) {
    engine::Tween::Kill(itemButtonRoot.Get());
    const engine::Vector3 target = flag ? foldScale_ : unfoldScale_;
    // Time follows the distance left, so reversing halfway keeps the speed: from y scale 0.5 to 1
    // takes 0.5 * 0.5 = 0.25 seconds, a full fold 0.5. The fade below works the same way.
    const float time = (itemButtonRoot->localScale() - target).Magnitude() * foldTweenTime;
    engine::TransformTween::Scale(itemButtonRoot.Get(), target, time);
    if (auto* group = itemButtonRoot->GetComponent<engine::CanvasGroup>()) {
      engine::Tween::Kill(group);
      const float alpha = flag ? 0.0f : 1.0f;
      engine::CanvasGroupTween::Fade(group, alpha, std::fabs(group->alpha - alpha) * foldTweenTime);
    }
  }
  if (foldArrowFlag) {
    engine::Tween::Kill(foldArrowFlag.Get());
    const engine::Vector3 target = flag ? foldArrowRotation_ : unfoldArrowRotation_;
    const float full = (foldArrowRotation_ - unfoldArrowRotation_).Magnitude();
    const engine::Vector3 now = foldArrowFlag->localEulerAngles();
    // Angles read back in 0..360: measure the way the arrow really turns.
    const engine::Vector3 delta{engine::Mathf::DeltaAngle(now.x, target.x), engine::Mathf::DeltaAngle(now.y, target.y),
                                engine::Mathf::DeltaAngle(now.z, target.z)};
    // An arrow at 45 degrees on its way to 0 has half of the 90 left and takes 0.25 seconds. Equal
    // fold and unfold rotations would divide by zero, hence the test.
    const float time = full > 0 ? delta.Magnitude() / full * foldTweenTime : 0.0f;
    engine::TransformTween::LocalRotate(foldArrowFlag.Get(), target, time);
  }
}

void DropDownItem::OnSceneChosen(engine::Object* owner, std::function<void(ISceneSelector*)> chosen) {
  // The listener stays registered after the owner is gone, but then does nothing.
  engine::Ref<engine::Object> keep(owner);
  ValueChangeEvent.AddListener([keep, chosen = std::move(chosen)](DropDownItem* item) {
    if (keep) chosen(item);
  });
}
