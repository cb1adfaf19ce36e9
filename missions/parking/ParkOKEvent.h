#pragma once
// Next to a parking place: when the place reports a parked vehicle, loads it onto the nearest truck body, into the
// nearest plane, or lets it go back on the ground, as the flags say (in that order).
#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class ParkOKEvent : public engine::Behaviour {
  ENGINE_TYPE(ParkOKEvent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isOnTruck = true;
  bool isOnGround = false;
  bool isOnPlane = false;

  // `obj` is the parked marker's object; the vehicle is the controller on it or above it.
  void ParkOK(engine::GameObject* obj);
};
