#pragma once
// What the boarding and alighting stops share: both wait for the bus to park in their place, then send their
// passengers walking one after another, and a skip hurries them along behind a fade. The steps are templates over
// the stop (`GetOnBusNode`, `GetOffBusNode`), which name the same fields.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/traffic/BusRoadInfo.h"

namespace bus_stop {

// The parked vehicle's walking paths, from the marker that parked; `stop` ("Boarding stop", "Alighting stop")
// names the step in the error logged when the marker has none.
engine::Ref<BusRoadInfo> RoadInfoOf(engine::GameObject* marker, const char* stop, const MissionNode& node);

// Every passenger's walking pace (1 is normal).
void SetPace(const std::vector<engine::Ref<DancePeople>>& people, float pace);

// Starts a skip: a fade, then the passengers hurried (`DoTimeScale`, 0.5 s) and back to their pace
// (`_ChangeOver`, 1 s); the rest set off 0.1 s apart.
void Skip(MissionNode& node, float& nextPeopleTime);

// While the step runs: true once the bus has parked in the stop's place. The first time, `ParkOK` gets the parked
// vehicle's marker and the place is put away.
template <class Stop>
bool Parked(Stop& s) {
  if (!s.isActive || !s.parkAre || !s.parkAre->succeed) return false;
  if (s.DoOnce) {
    s.DoOnce = false;
    ParkTriger* center = s.parkAre->center.Get();
    s.ParkOK(center && center->target ? center->target->gameObject() : nullptr);
    s.parkAre->gameObject()->SetActive(false);
  }
  return true;
}

// After a passenger has gone: the next one (`nowindex`) sets off through `send`, and the one after follows in
// `nextPeopleTime`, while there are any left of `count`.
template <class Stop, class Send>
void SendNext(Stop& s, size_t count, Send&& send) {
  if (s.nowindex >= static_cast<int>(count)) return;
  send(s.nowindex);
  s.Invoke("NextPeople", s.nextPeopleTime);
}

}  // namespace bus_stop
