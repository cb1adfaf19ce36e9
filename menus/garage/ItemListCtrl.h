/*
 * The order of `list` is the order of the row, as a button's position follows from its index
 * alone.
 */
#pragma once
// Lays out item buy buttons in a row, one per item, from a template button.
#include <memory>
#include <vector>

#include "core/data/ItemData.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

class ItemListCtrl : public engine::Behaviour {
  ENGINE_TYPE(ItemListCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::RectTransform> plane;
  engine::Ref<engine::GameObject> copyobj;
  std::vector<engine::Ref<engine::GameObject>> list;
  // Anchored position of the first button; `distance` is the horizontal step from one button to
  // the next.
  engine::Vector2 offset{0, 40};
  float distance = 65;
  // When false, buttons are placed just once, on creation.
  bool FreshPosiionInGame = false;

  void Start() override;
  void Update() override;
  void CreatList(const std::vector<std::shared_ptr<ItemData>>& datas);

 private:
  void Place(size_t i);
};
