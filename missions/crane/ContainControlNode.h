#pragma once
// The side panels of a container, opened and closed by id from the level's script.
#include <vector>

#include "core/layout/EasyPrefabExData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ContainControlNode : public EasyPrefabExData {
  ENGINE_TYPE(ContainControlNode, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t);
  int containId = 0;
  std::vector<engine::Ref<engine::GameObject>> sideItems;

  // Opening hides exactly the listed sides; closing shows all.
  void ToggleContainState(bool openContainFlag, const std::vector<int>& openSideIds);
  void CloseContain() { ToggleContainState(false, {}); }
  void GetExData() override;
};
