#pragma once
// The controller of the plane the player flies: gives and takes control through the flight model's gate, shows the
// plane's panel, switches the scene to its far camera while flying and cycles the plane's camera views (the
// cockpit view shows the cockpit objects and hides the body).
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/air/AirCraftController.h"
#include "vehicles/control/PlaneUI.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class PlaneMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(PlaneMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<PlaneUI> ui;
  engine::Ref<engine::Transform> cameraTarget_Door;
  std::vector<engine::Ref<engine::GameObject>> firstViewObj;
  std::vector<engine::Ref<engine::GameObject>> bodyObj;

  AirCraftController* FlightModel();

  void Init() override;
  void ChangeToCanControl(bool can) override;
  void CameraNextChange() override;
  bool CanControl() override;
  void Change() { ChangeToCanControl(false); }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<AirCraftController> flightModel_;
  engine::Ref<engine::GameObject> panel_;
};
