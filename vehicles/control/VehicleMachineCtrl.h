#pragma once
// The base of every vehicle controller.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Transform.h"

class VehicleMachineCtrl : public engine::Behaviour {
  ENGINE_TYPE(VehicleMachineCtrl, engine::Behaviour)
 public:
  enum class VehicleType { AirCraft = 0, Truck = 1, ForkLift = 2, Crane = 3, SmallCar = 4 };
  ENGINE_NESTED_ENUM(VehicleType, AirCraft, Truck, ForkLift, Crane, SmallCar)
  static void Reflect(engine::TypeInfo& t);

  std::vector<std::string> cameraList;
  VehicleType VType = VehicleType::Truck;

  void SetPosition(engine::Transform* target, const std::function<void()>& callBack = {});
};
