/*
 * CreatList replaces the whole row: it destroys the old buttons, clones the template for each
 * item, loads the item into the clone and places it. Update repeats the placing each frame when
 * FreshPosiionInGame is set, so changes to offset or distance show while running.
 */
#include "menus/garage/ItemListCtrl.h"

#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "menus/garage/ItemBuyButton.h"

void ItemListCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("plane", &ItemListCtrl::plane)
      .Field("copyobj", &ItemListCtrl::copyobj)
      .Field("list", &ItemListCtrl::list)
      .Field("offset", &ItemListCtrl::offset)
      .Field("distance", &ItemListCtrl::distance)
      .Field("FreshPosiionInGame", &ItemListCtrl::FreshPosiionInGame);
}

void ItemListCtrl::Start() {
  if (copyobj) copyobj->SetActive(false);
}

void ItemListCtrl::Update() {
  if (!FreshPosiionInGame) return;
  for (size_t i = 0; i < list.size(); ++i) Place(i);
}

// Button 2 with offset 0, 40 and distance 65 lands at 130, 40. Entries that are gone or have no
// RectTransform are skipped but keep their slot.
void ItemListCtrl::Place(size_t i) {
  engine::GameObject* g = list[i].Get();
  auto* rect = g ? g->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  rect->SetAnchoredPosition({offset.x + distance * static_cast<float>(i), offset.y});
  rect->SetLocalScale(engine::Vector3::One());
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<ItemData>>& datas) {
  for (const auto& old : list)
    if (old) engine::Destroy(old.Get());
  list.clear();
  // Without a template the old row is still removed and the list stays empty.
  if (!copyobj) return;
  for (size_t i = 0; i < datas.size(); ++i) {
    engine::GameObject* made =
        engine::Instantiate(copyobj.Get(), plane ? static_cast<engine::Transform*>(plane.Get()) : nullptr);
    // Start switches the template off and a clone copies that state, so each one has to be
    // switched on.
    made->SetActive(true);
    if (auto* button = made->GetComponent<ItemBuyButton>()) button->LoadData(datas[i]);
    list.emplace_back(made);
    Place(i);
  }
}
