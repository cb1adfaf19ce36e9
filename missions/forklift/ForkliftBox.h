#pragma once
// A coloured cargo box of the forklift levels; for now its colour and where it stands.
#include "engine/object/Component.h"

class ForkliftBox : public engine::Behaviour {
  ENGINE_TYPE(ForkliftBox, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int colorId = 0;
  // Standing on the delivery area of its colour / carried on the forks.
  bool isonBox = false;
  bool isOnForklift = false;
};
