#pragma once
// The play scene's registry of the player's vehicles and of the one in control.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class UserVehicles : public engine::Behaviour {
  ENGINE_TYPE(UserVehicles, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  static UserVehicles* GetSington();
  static UserVehicles* unSafeSington() { return sington.Get(); }

  std::vector<engine::Ref<VehicleMachineCtrl>> vehicles;
  engine::Ref<engine::GameObject> nowUserCar;

  VehicleMachineCtrl* vehicleMachineCtrl() const;
  engine::Behaviour* vehicleQuanLookAt() const { return nullptr; }
  // The car physics of the current vehicle takes the player's input.
  bool inControling() const;

  void SearchVehicle();
  void ChangeVehicle(engine::GameObject* target, const std::function<void()>& callBack);
  void ClearVehicles();

 private:
  static inline engine::Ref<UserVehicles> sington;
};
