/*
 * Steps a chosen position, rotation or scale towards a shown or hidden value. A toggle sets
 * inShowing, which selects target and speed; FreshItem then reads the value with nowValue, moves
 * it and writes it with SetNowValue. Update repeats this every frame, also after arrival, so a
 * position or scale set from elsewhere is pulled back to the target. The static versions do the
 * same to items passed in, skipping null ones.
 */
#include "ui/controls/ToggleItem.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void ToggleItem::Reflect(engine::TypeInfo& t) {
  t.Field("tweenItemRoot", &ToggleItem::tweenItemRoot)
      .Field("itemType", &ToggleItem::itemType)
      .Field("showValue", &ToggleItem::showValue)
      .Field("hideValue", &ToggleItem::hideValue)
      .Field("showSpeed", &ToggleItem::showSpeed)
      .Field("hideSpeed", &ToggleItem::hideSpeed)
      .Field("inShowing", &ToggleItem::inShowing);
  t.Method("Toggle", static_cast<void (ToggleItem::*)(bool)>(&ToggleItem::Toggle))
      .Method("ToggleInverse", static_cast<void (ToggleItem::*)()>(&ToggleItem::ToggleInverse))
      .Method("SetToShowValue", &ToggleItem::SetToShowValue)
      .Method("SetToHideValue", &ToggleItem::SetToHideValue)
      .Method("GetShowValue", &ToggleItem::GetShowValue)
      .Method("GetHideValue", &ToggleItem::GetHideValue)
      .Method("Reset", &ToggleItem::Reset);
}

// Looked up on first use and then kept. For a root that is no RectTransform this gives null, and
// the callers use the local position instead.
engine::RectTransform* ToggleItem::tweenItemRectRoot() {
  if (!_tweenItemRectRoot && tweenItemRoot)
    _tweenItemRectRoot = dynamic_cast<engine::RectTransform*>(tweenItemRoot.Get());
  return _tweenItemRectRoot.Get();
}

engine::Vector3 ToggleItem::nowValue() {
  engine::Transform* t = tweenItemRoot.Get();
  if (!t) return {};
  switch (itemType) {
    case ItemType::AnchoredPosition3D: {
      auto* rect = tweenItemRectRoot();
      _cacheValue = rect ? rect->anchoredPosition3D() : t->localPosition();
      break;
    }
    case ItemType::Position: _cacheValue = t->position(); break;
    // Rotations go on from the angles last written: reading them back would give another triple for one rotation.
    case ItemType::EulerAngle:
      // Zero counts as not read yet, so the transform is asked until a non-zero triple has been
      // read or written.
      if (_cacheValue == engine::Vector3{}) _cacheValue = t->eulerAngles();
      break;
    case ItemType::LocalEulerAngle:
      if (_cacheValue == engine::Vector3{}) _cacheValue = t->localEulerAngles();
      break;
    case ItemType::LocalPosition: _cacheValue = t->localPosition(); break;
    case ItemType::LocalScale: _cacheValue = t->localScale(); break;
    default:
      _cacheValue = {};
      engine::Log::Info("Unknow Type");
      return {};
  }
  return _cacheValue;
}

void ToggleItem::SetNowValue(const engine::Vector3& value) {
  engine::Transform* t = tweenItemRoot.Get();
  if (!t) return;
  // For rotations the next nowValue starts from this stored triple instead of from the transform.
  _cacheValue = value;
  switch (itemType) {
    case ItemType::AnchoredPosition3D:
      if (auto* rect = tweenItemRectRoot())
        rect->SetAnchoredPosition3D(value);
      else
        t->SetLocalPosition(value);
      break;
    case ItemType::Position: t->SetPosition(value); break;
    case ItemType::EulerAngle: t->SetEulerAngles(value); break;
    case ItemType::LocalPosition: t->SetLocalPosition(value); break;
    case ItemType::LocalEulerAngle: t->SetLocalEulerAngles(value); break;
    case ItemType::LocalScale: t->SetLocalScale(value); break;
    default: engine::Log::Info("Unknow Type", name());
  }
}

void ToggleItem::Toggle(bool flag, bool withoutTween) {
  inShowing = flag;
  FreshItem(withoutTween);
}

void ToggleItem::ToggleInverse(bool withoutTween) {
  inShowing = !inShowing;
  FreshItem(withoutTween);
}

void ToggleItem::SetToShowValue() { Toggle(true, true); }
void ToggleItem::SetToHideValue() { Toggle(false, true); }

void ToggleItem::FreshItem(bool withoutTween) {
  if (withoutTween) {
    SetNowValue(targetValue());
    return;
  }
  const engine::Vector3 now = nowValue();
  // The speed is in units of the value per second: from 0 to 100 at 500, a frame of 0.02 s moves
  // 10, so it arrives after 10 frames. Angles move as plain numbers too, so going from 350 to 10
  // turns back through 340 degrees instead of on through 20.
  SetNowValue(engine::Vector3::MoveTowards(now, targetValue(), targetSpeed() * engine::Time::unscaledDeltaTime()));
}

void ToggleItem::Reset() {
  auto* rect = GetComponent<engine::RectTransform>();
  tweenItemRoot = rect;
  // Both ends take the current anchored position, so with that item type nothing moves until one
  // of them is changed.
  if (rect) showValue = hideValue = rect->anchoredPosition3D();
}

void ToggleItem::Toggle(const std::vector<engine::Ref<ToggleItem>>* list, bool flag, bool withoutTween) {
  if (!list || list->empty()) return;
  Toggle(std::span<const engine::Ref<ToggleItem>>(*list), flag, withoutTween);
}

void ToggleItem::Toggle(std::span<const engine::Ref<ToggleItem>> list, bool flag, bool withoutTween) {
  for (const auto& item : list) ToggleItemState(item.Get(), flag, withoutTween);
}

void ToggleItem::ToggleItemState(ToggleItem* item, bool flag, bool withoutTween) {
  if (!item) return;
  item->inShowing = flag;
  item->FreshItem(withoutTween);
}

// The comparison is strict, so an epsilon of 0 gives false even at the target; a null item also
// gives false.
bool ToggleItem::InActioning(ToggleItem* item, float epsilonValue) {
  if (!item) return false;
  return engine::Vector3::Distance(item->nowValue(), item->targetValue()) < epsilonValue;
}
