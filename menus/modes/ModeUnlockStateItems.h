#pragma once
// Marks that depend on several modes' locks: an object any listed mode wants shown stays shown, kept in step
// every frame.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "menus/modes/ModeSelectBaseButton.h"
#include "ui/widget/UpperLinks.h"

class ModeUnlockStateItems : public engine::Behaviour {
  ENGINE_TYPE(ModeUnlockStateItems, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<ModeSelectBaseButton>> modeList;
  std::vector<engine::Ref<engine::GameObject>> showItems;
  std::vector<engine::Ref<engine::GameObject>> hideItems;

  void Start() override { CheckShowItems(); }
  void Update() override { CheckShowItems(); }
  void CheckShowItems();
  // Authoring: the cards under this object, left to right.
  void GetModeList();

  static void AddItem(std::vector<engine::Ref<engine::GameObject>>& show,
                      std::vector<engine::Ref<engine::GameObject>>& hide, bool flag,
                      const std::vector<engine::Ref<engine::GameObject>>& items) {
    ::AddItem(show, hide, flag, items);
  }
  static void CullItems(std::vector<engine::Ref<engine::GameObject>>& all,
                        const std::vector<engine::Ref<engine::GameObject>>& cull) {
    ::CullItems(all, cull);
  }
};
