#pragma once
// Snaps its object onto the hook that parked over it (or, unloading, into its parent's origin).
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class DiscControl;

class ConnectCargoToDisc : public engine::Behaviour {
  ENGINE_TYPE(ConnectCargoToDisc, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<DiscControl> targetDisc;
  bool isUnload = false;

  void ParkOK(engine::Object* target);
};
