#pragma once
// The forklift challenge's mode step: five colour areas run their own clocks. It gives each area its start time
// and coins per box, keeps the challenge HUD's counts and times current, and holds the level clock at the largest
// area time. The areas are listed in the reverse of the scene's creation order; list index = colour id.
#include <vector>

#include "engine/object/Ref.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/nodes/MissionNode.h"

class ForkliftMode : public MissionNode {
  ENGINE_TYPE(ForkliftMode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<ForkliftBoxArea>> forkliftBoxAreas;
  std::vector<float> forkliftBoxAreasTime;
  engine::Ref<ForkliftModeInGameUI> forkliftModeInGameUI;

  void MissionStart() override;
  void DelayStart();
  void FreshBoxNumber();
  void UpdataBoxReaminTime();
  void Update() override;
};
