#pragma once
// A mission step that puts the player's vehicle of the level in place: once, on the first frame it runs, it creates
// the vehicle of `_carType` at its own pose (0 construction crane and 1 forklift from "Bus/ConstructionCrane/" or
// "Bus/Forklift/" + the current mode's vehicle key, 2 plane, 3 small car, 4 truck from the authored templates),
// teleports it there and hands it control, at once with `onlySetPosition`, else 0.1 s of real time later. In the
// forklift career the vehicle is the mode's vehicle list entry of the current level.
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class InstantiateCar : public MissionNode {
  ENGINE_TYPE(InstantiateCar, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  int _carType = 0;
  bool AutoInstantiate = true;
  bool onlySetPosition = false;
  engine::Ref<engine::GameObject> view;
  std::shared_ptr<engine::Template> constructionCrane;
  std::shared_ptr<engine::Template> forkLift;
  std::shared_ptr<engine::Template> plane;
  std::shared_ptr<engine::Template> smallCar;
  std::shared_ptr<engine::Template> truck;
  engine::Ref<VehicleMachineCtrl> thisCar;
  bool doOnce = true;

  void GetExData() override;
  void MissionInit() override;
  void Update() override;
  void DoInstantiate();
  void SetCarPosition();

  // The item key of the vehicle the current mode drives in this level; empty (after an error line) when there is
  // none.
  std::string VehicleKey() const;

 private:
  VehicleMachineCtrl* Create(const std::shared_ptr<engine::Template>& original, const std::string& what);
};
