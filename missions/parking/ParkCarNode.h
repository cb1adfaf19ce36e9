#pragma once
// A mission step: park at a service point and hold for `keepTime` under a themed bar. The place is switched on only
// while the step runs and is a guide target meanwhile (a secondary one, marked red on the mini map, when `isOther`).
#include <string>

#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"

class ParkCarNode : public MissionNode {
  ENGINE_TYPE(ParkCarNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string parkInfoBar;
  bool eat = false;
  bool package = false;
  bool gas = false;
  bool rest = false;
  bool police = false;
  bool hosiptal = false;
  float keepTime = 1;
  bool isOther = false;
  engine::Ref<ParkArea> parckAre;

  // The bar template the flags ask for (the last set flag wins), or empty for the place's own.
  std::string BarResource() const;

  void GetExData() override;
  void Awake() override { Invoke("FreashColor", 0.1f); }
  void FreashColor();
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void Update() override;
};
