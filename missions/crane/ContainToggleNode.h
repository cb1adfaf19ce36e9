#pragma once
// Opens or closes the sides of the container with its id among its parent's objects, when the step starts. It has
// no completion of its own.
#include <vector>

#include "engine/object/Ref.h"
#include "missions/crane/ContainControlNode.h"
#include "missions/nodes/MissionNode.h"

class ContainToggleNode : public MissionNode {
  ENGINE_TYPE(ContainToggleNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  int containId = 0;
  bool targetStateFlag = false;
  std::vector<int> openSideIds;
  engine::Ref<ContainControlNode> targetContain;

  void GetExData() override;
  void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
  void MissionInit() override;
  void MissionStart() override;
  void SearchContain();
  void ToggleContainState(bool flag);
  void OpenContain() { ToggleContainState(true); }
  void CloseContain() { ToggleContainState(false); }
};
