#pragma once
// The level controller. For now what the shared environment and the vehicles read of it: the running controller,
// its level record, the follow camera, the HUD, the in-game mission and the radio.
#include <memory>
#include <string>
#include <vector>

#include "core/data/LevelDataData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/control/VehicleLevel.h"

class SmoothFollow;
class InGameMission;

class CarParkGameRule : public engine::Behaviour, public VehicleLevel {
  ENGINE_TYPE(CarParkGameRule, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The running controller, set when it starts.
  static inline engine::Ref<CarParkGameRule> single;
  // The current level record (in the career, the current wave's).
  std::shared_ptr<LevelDataData> levelData;
  engine::Ref<SmoothFollow> followCamera;
  engine::Ref<engine::Behaviour> uiCtrl;  // the in-game HUD
  engine::Ref<InGameMission> ingameMission;
  std::vector<std::string> MusicList;  // radio tracks: song names of the playlist "InGame"
  int nowMuiscIndex = -1;

  // The next radio track's name, or empty after the last one (the radio then stops).
  std::string PlayNextMuisc() override;
  // None before the forklift exists.
  engine::GameObject* GetTargetForkliftBox() override { return nullptr; }

  SmoothFollow* LevelFollowCamera() override;
  engine::Component* LevelHud() override;
  bool IsOnForklift(engine::GameObject*) override { return false; }
  std::vector<engine::Ref<engine::Transform>>* MainTargets() override;
};
