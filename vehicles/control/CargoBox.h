#pragma once
// A crane-liftable cargo (a container, or a small car on a plate): joins the player's vehicle set when it starts,
// hangs on the hook while taken and lies where it was let go, losing its rigid body 2 s later.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/limits/CraneLimitTriggerCombos.h"

class CargoBox : public engine::Behaviour {
  ENGINE_TYPE(CargoBox, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isAlone = true;             // not held by the hook
  engine::Vector3 positionOffset;  // local position under the hook's attachment point while it hangs
  engine::Vector3 cargoSize;       // y is the height, z the length
  engine::Ref<CraneLimitTriggerCombos> triggerCombos;
  bool isSmallCar = false;
  bool isCargoBox = false;
  // The kind label, authored as "name" ("Box" picks the hook's box shadow); named apart from the object's name.
  std::string cargoName = "Cargo";
  engine::Ref<engine::GameObject> teachAnimObj;

  float length() const { return cargoSize.z; }
  float height() const { return cargoSize.y; }

  void StartAnim();
  void SetNotAlone();
  void Reset();
  void DestroyRigi();

  void Start() override;
};
