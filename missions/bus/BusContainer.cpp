/*
 * Keeps one shared list of the passengers riding the bus. GetOnBusNode appends boarders to it and
 * GetOffBusNode draws from it at random, so the list carries state from one stop to the next. The
 * object is made by the first GetSington call, and Awake gives it the template loader that
 * boarding stops copy.
 */
#include "missions/bus/BusContainer.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

void BusContainer::Reflect(engine::TypeInfo& t) {
  t.Field("inbusPersons", &BusContainer::inbusPersons);
  t.Field("peoplePrefabLoader", &BusContainer::peoplePrefabLoader);
}

BusContainer* BusContainer::GetSington() {
  if (!sington) {
    auto* g = engine::GameObject::Create("BusContainerSington");
    sington = engine::Ref<BusContainer>(g->AddComponent<BusContainer>());
  }
  return sington.Get();
}

void BusContainer::Awake() {
  auto loader = engine::Resources::Load<engine::Template>("peoplePrefabLoader", true);
  engine::GameObject* object = loader ? engine::Instantiate(loader) : nullptr;
  auto* component = object ? object->GetComponent<PeoplePrefabLoader>() : nullptr;
  // On failure peoplePrefabLoader stays null, which GetOnBusNode::CreatePeople checks for; an
  // object without the component is destroyed so that it does not linger in the scene.
  if (!component) {
    engine::Log::Error("Passenger template loader \"peoplePrefabLoader\" did not load; no passengers can be made",
                       "BusContainerSington");
    if (object) engine::Destroy(object);
    return;
  }
  peoplePrefabLoader = engine::Ref<PeoplePrefabLoader>(component);
}

DancePeople* BusContainer::GetRandomInBusPerson() {
  // Entries whose figure is gone are dropped first, so the draw covers live riders only. Range
  // leaves out its upper bound: 4 riders give an index from 0 to 3.
  std::erase_if(inbusPersons, [](const engine::Ref<DancePeople>& p) { return !p; });
  if (inbusPersons.empty()) {
    engine::Log::Error("No passenger in the bus to let out", "BusContainerSington");
    return nullptr;
  }
  const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(inbusPersons.size())));
  DancePeople* person = inbusPersons[i].Get();
  inbusPersons.erase(inbusPersons.begin() + static_cast<std::ptrdiff_t>(i));
  return person;
}
