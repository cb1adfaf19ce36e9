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

  // The vehicle loaded last, taken off the list; none when empty.
  engine::GameObject* GetOneCar();

  void Start() override;
  void OnDestroy() override;
};
