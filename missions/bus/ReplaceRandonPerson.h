#pragma once
// Links a stop's standing spots for the scene's authoring; it has no behaviour.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/bus/PeoplePositions.h"

class ReplaceRandonPerson : public engine::Behaviour {
  ENGINE_TYPE(ReplaceRandonPerson, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("peoplePositions", &ReplaceRandonPerson::peoplePositions); }
  engine::Ref<PeoplePositions> peoplePositions;
};
