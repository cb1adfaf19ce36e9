/*
 * Creates traffic cars when spawn triggers ask for them. Start delays both the hiding of the roads
 * and the opening for requests, so CreatCar drops whatever arrives in the first second. A request
 * must then pass a random draw and the limit on live cars before a template is instantiated, given
 * the trigger's target and entered in npcList.
 */
#include "vehicles/traffic/EasyTrafficSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/NpcCar.h"

void EasyTrafficSystem::Reflect(engine::TypeInfo& t) {
  t.Field("roads", &EasyTrafficSystem::roads);
  t.Field("cars", &EasyTrafficSystem::cars);
  t.Field("creatPointDistance", &EasyTrafficSystem::creatPointDistance);
  t.Field("creatPointParent", &EasyTrafficSystem::creatPointParent_);
  t.Field("maxNpc", &EasyTrafficSystem::maxNpc);
  t.Method("HideRoads", &EasyTrafficSystem::HideRoads);
  t.Method("SetCanUse", &EasyTrafficSystem::SetCanUse);
}

engine::Transform* EasyTrafficSystem::creatPointParent() {
  // Without an assigned parent the system's own transform serves.
  return creatPointParent_ ? creatPointParent_.Get() : transform();
}

void EasyTrafficSystem::Start() {
  // These strings must match the method names registered in Reflect.
  Invoke("HideRoads", 0.1f);
  Invoke("SetCanUse", 1);
}

void EasyTrafficSystem::HideRoads() {
  for (auto& road : roads)
    if (road) road->gameObject()->SetActive(false);
}

void EasyTrafficSystem::CreatCar(CreatCarTrigger* creatPoint) {
  if (!canUse || !creatPoint) return;
  // The draw gives 0 to 99, and 0 to 30 refuse, so about 31 in 100 requests end here.
  if (engine::Random::Range(0, 100) <= 30) return;
  // Removed cars must go before the count: with a limit of 10, ten entries of which two are dead
  // leave eight, and a new car may come.
  std::erase_if(npcList, [](const engine::Ref<NpcCar>& car) { return !car; });
  if (static_cast<int>(npcList.size()) >= maxNpc) return;
  if (!creatPoint->target) {
    engine::Log::Error(creatPoint->gameObject()->name() + "Target = NULL", name());
    return;
  }
  // Holds pointers into `cars`, valid because the list does not change during this call.
  std::vector<const std::shared_ptr<engine::Template>*> usable;
  for (const auto& tpl : cars)
    if (tpl) usable.push_back(&tpl);
  if (usable.empty()) {
    engine::Log::Error("EasyTrafficSystem " + gameObject()->name() + ": no car templates, no traffic", name());
    return;
  }
  const auto& tpl = *usable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usable.size())))];
  engine::Transform* at = creatPoint->transform();
  engine::GameObject* g = engine::Instantiate(tpl, at->position(), engine::Quaternion::LookRotation(at->forward()));
  NpcCar* car = g ? g->GetComponent<NpcCar>() : nullptr;
  if (!car) {
    engine::Log::Error("EasyTrafficSystem: the car template " + tpl->name() + " has no NpcCar", name());
    // An instance without NpcCar would never enter npcList and so would escape the limit.
    if (g) engine::Destroy(g);
    return;
  }
  // Until it has a target the car stands still in NpcCar::Update.
  car->target = creatPoint->target;
  // Counted only after success, so failed attempts use up no number and the first car is 1.
  car->number = ++created_;
  npcList.emplace_back(car);
  engine::Log::Info("Traffic car " + std::to_string(car->number) + " created at " + NpcCar::Place(at->position()));
}
