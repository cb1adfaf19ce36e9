/*
 * Adds up the distance driven and switches parking places as the hitch state changes, for as long
 * as the node is active. MissionStart takes the speed controller and PartyBus from the current
 * user car and collects the hitch and unhitch nodes. Update then works from those cached
 * references and calls CheckCarState.
 */
#include "missions/truck/TruckMode.h"

#include "core/hub/IAchievementCounters.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/runtime/Time.h"
#include "vehicles/control/UserVehicles.h"

void TruckMode::Reflect(engine::TypeInfo& t) {
  t.Field("runDistance", &TruckMode::runDistance);
  t.Field("changeToFull", &TruckMode::changeToFull);
  t.Field("changeToNull", &TruckMode::changeToNull);
  t.Method("SearchCarBody", &TruckMode::SearchCarBody);
  t.Method("CheckCarState", &TruckMode::CheckCarState);
}

void TruckMode::MissionStart() {
  MissionNode::MissionStart();
  if (engine::GameObject* car = UserVehicles::GetSington()->nowUserCar.Get()) {
    carPhysicsController = engine::Ref<engine::CarPhysicsController>(car->GetComponent<engine::CarPhysicsController>());
    partyBus = engine::Ref<PartyBus>(car->GetComponent<PartyBus>());
  }
  SearchCarBody();
}

// Rebuilds both lists from the scene; clearing them first keeps repeated calls from adding
// duplicates. Nodes created later are not seen until the next call.
void TruckMode::SearchCarBody() {
  getBodyNodes.clear();
  unlockBodyNode.clear();
  for (auto* n : engine::FindObjectsOfType<GetBodyNode>()) getBodyNodes.emplace_back(n);
  for (auto* n : engine::FindObjectsOfType<UnlockBodyNode>()) unlockBodyNode.emplace_back(n);
}

void TruckMode::HideAllGetBodyNodes(bool hide) {
  for (auto& n : getBodyNodes)
    if (n && n->isActive && n->parkAre) n->parkAre->gameObject()->SetActive(!hide);
}

void TruckMode::HideAllUnlockBodyNode(bool hide) {
  for (auto& n : unlockBodyNode)
    if (n && n->isActive && n->parckAre) n->parckAre->gameObject()->SetActive(!hide);
}

void TruckMode::CheckCarState() {
  // Both flags start true, so the first check applies whichever state holds. If unhitched,
  // changeToFull becomes false and changeToNull true; later checks then do nothing until a body is
  // hitched, which swaps the flags.
  const bool hitched = partyBus && partyBus->nowConnetBody;
  if (!hitched && changeToFull) {
    changeToFull = false;
    changeToNull = true;
    HideAllGetBodyNodes(false);
    HideAllUnlockBodyNode(true);
    engine::Log::Info("--------HideAllUnlockBodyNode");
  } else if (hitched && changeToNull) {
    changeToFull = true;
    changeToNull = false;
    HideAllGetBodyNodes(true);
    HideAllUnlockBodyNode(false);
  }
}

void TruckMode::Update() {
  if (!isActive) return;
  // Without a controller the speed counts as 0 and no distance is added.
  const float speed = carPhysicsController ? carPhysicsController->speed : 0;
  // km/h times seconds to km with the mode's factor 0.277 (not 1/3.6).
  const float d = speed * engine::Time::deltaTime() * 0.277f / 1000;
  // At speed 100 and a 0.02 second frame, d is 100 * 0.02 * 0.277 / 1000 = 0.000554 km.
  runDistance += d;
  if (AchievementLevelCounters* counters = IAchievementCounters::Level()) counters->truckModeRunDistance += d;
  CheckCarState();
}
