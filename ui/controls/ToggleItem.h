#pragma once
// Moves one transform value of an element towards a shown or a hidden value at a constant speed in real time, every
// frame; a toggle only changes the target.
#include <span>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

class ToggleItem : public engine::Behaviour {
  ENGINE_TYPE(ToggleItem, engine::Behaviour)
 public:
  enum class ItemType {
    AnchoredPosition3D = 0,
    Position = 1,
    EulerAngle = 2,
    LocalPosition = 3,
    LocalEulerAngle = 4,
    LocalScale = 5
  };
  ENGINE_NESTED_ENUM(ItemType, AnchoredPosition3D, Position, EulerAngle, LocalPosition, LocalEulerAngle, LocalScale)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> tweenItemRoot;
  ItemType itemType = ItemType::AnchoredPosition3D;
  engine::Vector3 showValue{};
  engine::Vector3 hideValue{};
  float showSpeed = 500;
  float hideSpeed = 0;  // 0 or less: showSpeed
  bool inShowing = false;

  engine::Vector3 targetValue() const { return inShowing ? showValue : hideValue; }
  float targetSpeed() const { return inShowing || hideSpeed <= 0 ? showSpeed : hideSpeed; }
  engine::RectTransform* tweenItemRectRoot();
  engine::Vector3 nowValue();
  void SetNowValue(const engine::Vector3& value);

  void Update() override { FreshItem(false); }
  void Toggle(bool flag) { Toggle(flag, false); }
  void Toggle(bool flag, bool withoutTween);
  void ToggleInverse() { ToggleInverse(false); }
  void ToggleInverse(bool withoutTween);
  void SetToShowValue();
  void SetToHideValue();
  void GetShowValue() { showValue = nowValue(); }
  void GetHideValue() { hideValue = nowValue(); }
  void FreshItem(bool withoutTween);
  void Reset();

  static void Toggle(const std::vector<engine::Ref<ToggleItem>>* list, bool flag, bool withoutTween);
  static void Toggle(std::span<const engine::Ref<ToggleItem>> list, bool flag, bool withoutTween);
  static void ToggleItemState(ToggleItem* item, bool flag, bool withoutTween);
  // The item has arrived: its value lies closer than epsilonValue to its target.
  static bool InActioning(ToggleItem* item, float epsilonValue);

 private:
  engine::Ref<engine::RectTransform> _tweenItemRectRoot;
  engine::Vector3 _cacheValue{};
};
