#pragma once
// Drive the truck into a body's place to hitch it; the hitch itself is the body's ConnectBodyToTruck.
#include "engine/object/Ref.h"
#include "missions/crane/ContainControlNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"

class GetBodyNode : public MissionNode {
  ENGINE_TYPE(GetBodyNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool autoConnect = false;
  bool isOther = false;
  int containid = 0;
  engine::Ref<ParkArea> parkAre;
  engine::Ref<ContainControlNode> containNode;

  // The linked container's id travels in the layout as this node's containid and is handed back on reading.
  void GetExData() override;
  void SetExData(const std::vector<EasyPrefabsStringData>& list) override;
  void Start() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void Init();
  void Close();
  void Update() override;
};
