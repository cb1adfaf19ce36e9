/*
 * Holds the non-template steps of the boarding and alighting stops: finding the walking paths,
 * setting the pace and starting a skip.
 */
#include "missions/bus/BusStopSteps.h"

#include "core/scenes/FadeEffect.h"
#include "engine/core/Log.h"

namespace bus_stop {

engine::Ref<BusRoadInfo> RoadInfoOf(engine::GameObject* marker, const char* stop, const MissionNode& node) {
  engine::Ref<BusRoadInfo> info(marker ? marker->GetComponent<BusRoadInfo>() : nullptr);
  if (!info)
    engine::Log::Error(std::string(stop) + " " + node.nodeName + ": the parked vehicle's marker carries no BusRoadInfo",
                       node.name());
  return info;
}

void SetPace(const std::vector<engine::Ref<DancePeople>>& people, float pace) {
  for (auto& p : people)
    if (p) p->tranlateSpeed = pace;
}

// nextPeopleTime is the stop's own field, so the 0.1 s gap stays for its remaining passengers; the
// changed pace lasts from 0.5 s to 1 s after this call.
void Skip(MissionNode& node, float& nextPeopleTime) {
  nextPeopleTime = 0.1f;
  FadeEffect::DoFade(0.5f, node.gameObject(), "ChangeOver", 0.5f);
  node.Invoke("DoTimeScale", 0.5f);
  node.Invoke("_ChangeOver", 1);
}

}  // namespace bus_stop
