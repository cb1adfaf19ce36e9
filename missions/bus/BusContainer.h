#pragma once
// The passengers riding the bus, in boarding order, kept for the scene so a later stop can let them out; it also
// holds the passenger template loader. Made on first use.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/bus/PeoplePrefabLoader.h"
#include "vehicles/characters/DancePeople.h"

class BusContainer : public engine::Behaviour {
  ENGINE_TYPE(BusContainer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<DancePeople>> inbusPersons;
  engine::Ref<PeoplePrefabLoader> peoplePrefabLoader;
  static inline engine::Ref<BusContainer> sington;

  static BusContainer* GetSington();
  // Takes one at random off the list; none (with an error line) when the bus is empty.
  DancePeople* GetRandomInBusPerson();

  void Awake() override;
};
