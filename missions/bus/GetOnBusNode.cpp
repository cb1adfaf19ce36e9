/*
 * Runs a stop where passengers get on the bus. MissionStart fills getInList with waiting figures
 * before the parking place is shown. Once the bus has parked, bus_stop::Parked calls ParkOK, which
 * starts the first walk, and NextPeople re-arms itself to send the rest. NextPeople also hands
 * boarders to the shared BusContainer, from which a later alighting stop draws. Update completes
 * the step when the figures in getInList have become inactive.
 */
#include "missions/bus/GetOnBusNode.h"

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "missions/bus/BusContainer.h"
#include "missions/bus/BusStopSteps.h"
#include "missions/nodes/NodeCalculate.h"
#include "missions/parking/ParkGuide.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/widget/UITween.h"

void GetOnBusNode::Reflect(engine::TypeInfo& t) {
  t.Field("waitPeopleCount", &GetOnBusNode::waitPeopleCount);
  t.Field("skip", &GetOnBusNode::skip);
  t.Field("haveParents", &GetOnBusNode::haveParents);
  t.Field("haveBusStation", &GetOnBusNode::haveBusStation);
  t.Field("haveTeacher", &GetOnBusNode::haveTeacher);
  t.Field("parkAre", &GetOnBusNode::parkAre);
  t.Field("peoplePositions", &GetOnBusNode::peoplePositions);
  t.Field("parents", &GetOnBusNode::parents);
  t.Field("teachers", &GetOnBusNode::teachers);
  t.Field("busStation", &GetOnBusNode::busStation);
  t.Field("busStationPost", &GetOnBusNode::busStationPost);
  t.Field("nextPeopleTime", &GetOnBusNode::nextPeopleTime);
  // Invoke is given these names as strings, here and in bus_stop::Skip, so a rename has to be made
  // in both places. ChangeOver does nothing itself; its name goes to FadeEffect::DoFade.
  t.Method("ParkOK", &GetOnBusNode::ParkOK);
  t.Method("NextPeople", &GetOnBusNode::NextPeople);
  t.Method("DoTimeScale", &GetOnBusNode::DoTimeScale);
  t.Method("_ChangeOver", &GetOnBusNode::_ChangeOver);
  t.Method("ChangeOver", &GetOnBusNode::ChangeOver);
}

void GetOnBusNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(waitPeopleCount, "waitPeopleCount");
  RegisterValue(skip, "skip");
  RegisterValue(haveParents, "haveParents");
  RegisterValue(haveBusStation, "haveBusStation");
  RegisterValue(haveTeacher, "haveTeacher");
}

void GetOnBusNode::MissionInit() {
  MissionNode::MissionInit();
  if (parkAre) parkAre->gameObject()->SetActive(false);
  // Only the poses of these placeholders are used, by CreatePeople, so they are hidden whether or
  // not haveTeacher is set.
  for (auto& teacher : teachers)
    if (teacher) teacher->gameObject()->SetActive(false);
  if (busStation) busStation->SetActive(haveBusStation);
}

void GetOnBusNode::MissionStart() {
  ParkGuide::AddTarget(transform(), false);
  // Must be set before CreatePeople, which makes nobody without a loader.
  if (BusContainer* container = BusContainer::GetSington()) peoplePrefabLoader = container->peoplePrefabLoader;
  MissionNode::MissionStart();
  CreatePeople();
  if (parkAre) parkAre->gameObject()->SetActive(true);
  if (parents) parents->SetActive(haveParents);
}

void GetOnBusNode::CreatePeople() {
  getInList.clear();
  PeoplePrefabLoader* loader = peoplePrefabLoader.Get();
  if (!loader) {
    engine::Log::Error("Boarding stop " + nodeName + " has no passenger template loader; nobody waits", name());
    return;
  }
  // Makes one figure at the given spot and queues it. A missing template or spot is passed over
  // without a message, while a template lacking DancePeople is logged and its object destroyed, so
  // getInList gets usable figures only.
  auto make = [&](const std::shared_ptr<engine::Template>& original, engine::Transform* spot, const char* what) {
    if (!original || !spot) return;
    engine::GameObject* g = engine::Instantiate(original, spot->position(), spot->rotation());
    auto* person = g ? g->GetComponent<DancePeople>() : nullptr;
    if (!person) {
      engine::Log::Error("Boarding stop " + nodeName + ": the " + what + " template " +
                             (original ? original->name() : std::string()) + " has no DancePeople; skipped",
                         name());
      if (g) engine::Destroy(g);
      return;
    }
    getInList.emplace_back(person);
  };
  // Teachers are queued first and so board first; NextPeople allows for them when it picks the
  // moment to skip.
  if (haveTeacher)
    for (auto& teacher : teachers)
      if (teacher) make(loader->RandomTeacherPrefab(), teacher.Get(), "teacher");
  for (int i = 0; i < waitPeopleCount; ++i) {
    engine::Transform* spot = peoplePositions ? peoplePositions->RandomGetInPosition() : nullptr;
    // A passenger without a spot is left out rather than retried, so getInList can hold fewer than
    // waitPeopleCount students.
    if (!spot) {
      engine::Log::Error(
          "Boarding stop " + nodeName + " has no free spot for passenger " + std::to_string(i + 1) + "; skipped",
          name());
      continue;
    }
    make(loader->RandomDancePeoplePrefab(), spot, "student");
  }
}

void GetOnBusNode::WalkIn(int index) {
  if (index < 0 || index >= static_cast<int>(getInList.size())) return;
  DancePeople* person = getInList[static_cast<size_t>(index)].Get();
  if (person && info) person->WalkToTarget(info->list);
}

void GetOnBusNode::ParkOK(engine::GameObject* obj) {
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->decreaseTime = false;
  if (busStationPost) busStationPost->SetActive(false);
  // Must come before WalkIn, which sends nobody while info is null.
  info = bus_stop::RoadInfoOf(obj, "Boarding stop", *this);
  WalkIn(nowindex);
  UITween::HideTween("OpenBusDoor", true);
  Invoke("NextPeople", nextPeopleTime);
}

void GetOnBusNode::NextPeople() {
  if (NodeCalculate* tally = NodeCalculate::GetInstance()) tally->SumNode();
  // This runs before nowindex moves on, so it records the passenger sent last time. With 3
  // waiting, ParkOK sends 0; the calls then record 0 and send 1, record 1 and send 2, and record 2
  // and stop. Moving the increment up would leave passenger 0 off the bus list.
  if (nowindex >= 0 && nowindex < static_cast<int>(getInList.size()))
    if (BusContainer* container = BusContainer::GetSington())
      container->inbusPersons.push_back(getInList[static_cast<size_t>(nowindex)]);
  ++nowindex;
  // nowindex rises by one per call, so the equality holds once at most. With the default 1.5 s gap
  // and no teachers it is met 6 s after parking, on the fourth call; a queue of 3 ends at nowindex
  // 3 and never skips. SendNext comes after, so it already uses the shorter gap.
  if (skip && nowindex == (haveTeacher ? 6 : 4)) {
    Skip();
    skip = false;
  }
  bus_stop::SendNext(*this, getInList.size(), [this](int i) { WalkIn(i); });
}

void GetOnBusNode::Skip() { bus_stop::Skip(*this, nextPeopleTime); }

// Sets the walking pace of the queued figures to five times normal, not the game's time scale; the
// alighting stop uses three.
void GetOnBusNode::DoTimeScale() { bus_stop::SetPace(getInList, 5); }

void GetOnBusNode::_ChangeOver() {
  TimeManager::scale(1);
  bus_stop::SetPace(getInList, 1);
}

void GetOnBusNode::Update() {
  if (!bus_stop::Parked(*this)) return;
  // A figure counts as inside once its object is inactive. Missing figures are ignored, so an
  // empty queue completes the step in the frame the bus parks.
  for (auto& p : getInList)
    if (p && p->gameObject()->activeSelf()) return;
  UITween::ShowTween("OpenBusDoor", true);
  // Reverses what ParkOK set, so the flag is false only while the passengers board.
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->decreaseTime = true;
  if (busStationPost) busStationPost->SetActive(true);
  MissionComplete();
}

void GetOnBusNode::MissionComplete() {
  // Takes back the guide target that MissionStart added for this stop.
  ParkGuide::RemoveTarget(transform(), false);
  MissionNode::MissionComplete();
}
