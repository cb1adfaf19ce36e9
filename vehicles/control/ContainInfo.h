#pragma once
// A carrier body (truck body, plane, plate body): joins the player's vehicle set by its `bodyName` and holds the
// vehicles loaded on it; `cellPosition` are the spots a vehicle can be parked on.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class ContainInfo : public engine::Behaviour {
  ENGINE_TYPE(ContainInfo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string bodyName = "TruckBody";  // "TruckBody", "Plane" or "PlateBody"
  std::vector<engine::Ref<engine::GameObject>> InBodyCar;
  std::vector<engine::Ref<engine::Transform>> cellPosition;
  // One parking volume per cell (the missions' ParkTriger, held as the behaviour it is: it lives above vehicles).
  std::vector<engine::Ref<engine::Behaviour>> cellTriggers;
  engine::Ref<engine::Behaviour> nowActiveCar;  // a vehicle controller

  // The vehicle loaded last, taken off the list; none when empty.
  engine::GameObject* GetOneCar();
  // The vehicle controller found under the last cell that has one; none found keeps the previous answer.
  engine::Behaviour* GetNowActiveSmallCar();

  void Start() override;
  void OnDestroy() override;
};
