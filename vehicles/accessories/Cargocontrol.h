#pragma once
// What the crane needs to know of a cargo: its size (y the height, z the length), its kind, and the limit group
// that guards it. The rig keeps a held cargo level through this component while the cord moves.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class Cargocontrol : public engine::Behaviour {
  ENGINE_TYPE(Cargocontrol, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector3 cargoSize;
  // The cargo's limit-plate group. The crane's library, which defines that group, stands on this one (its rig holds
  // a Cargocontrol), so the group is held here as the behaviour it is.
  engine::Ref<engine::Behaviour> triggerCombos;
  int cargoType = 0;

  float length() const { return cargoSize.z; }
  float height() const { return cargoSize.y; }
};
