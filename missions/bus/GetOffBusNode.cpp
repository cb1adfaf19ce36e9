/*
 * Runs a stop where riders leave the bus. Update polls bus_stop::Parked, which calls ParkOK once;
 * that draws riders from the shared BusContainer, makes a hidden figure for each one that loads,
 * and sends out the first. NextPeople then re-arms itself through SendNext until getOutList is
 * used up, with nowindex marking the passenger whose turn it is. Update completes the step once no
 * figure in the list is still on its way.
 */
#include "missions/bus/GetOffBusNode.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "missions/bus/BusContainer.h"
#include "missions/bus/BusStopSteps.h"
#include "missions/nodes/NodeCalculate.h"
#include "missions/parking/ParkGuide.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/widget/UITween.h"

void GetOffBusNode::Reflect(engine::TypeInfo& t) {
  t.Field("haveBusStation", &GetOffBusNode::haveBusStation);
  t.Field("peopleNumber", &GetOffBusNode::peopleNumber);
  t.Field("skip", &GetOffBusNode::skip);
  t.Field("parkAre", &GetOffBusNode::parkAre);
  t.Field("peoplePositions", &GetOffBusNode::peoplePositions);
  t.Field("busStation", &GetOffBusNode::busStation);
  t.Field("busStationPost", &GetOffBusNode::busStationPost);
  t.Field("nextPeopleTime", &GetOffBusNode::nextPeopleTime);
  // These names must match the strings handed to Invoke here and in bus_stop::Skip, so rename both
  // together. ChangeOver is empty, but its name is passed to FadeEffect::DoFade.
  t.Method("ParkOK", &GetOffBusNode::ParkOK);
  t.Method("NextPeople", &GetOffBusNode::NextPeople);
  t.Method("DoTimeScale", &GetOffBusNode::DoTimeScale);
  t.Method("_ChangeOver", &GetOffBusNode::_ChangeOver);
  t.Method("ChangeOver", &GetOffBusNode::ChangeOver);
}

void GetOffBusNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(haveBusStation, "haveBusStation");
  RegisterValue(peopleNumber, "peopleNumber");
  RegisterValue(skip, "skip");
}

void GetOffBusNode::MissionInit() {
  MissionNode::MissionInit();
  // The parking place stays hidden until MissionStart, so the bus is not offered it before this
  // step begins.
  if (parkAre) parkAre->gameObject()->SetActive(false);
  if (busStation) busStation->SetActive(haveBusStation);
}

void GetOffBusNode::MissionStart() {
  MissionNode::MissionStart();
  if (parkAre) parkAre->gameObject()->SetActive(true);
  ParkGuide::AddTarget(transform(), false);
}

void GetOffBusNode::CreatePeople() {
  getOutList.clear();
  BusContainer* container = BusContainer::GetSington();
  // Dead entries must go before the count, or peopleNumber could exceed the riders that can be
  // drawn. Asking for 5 with 3 live riders lowers peopleNumber to 3.
  std::erase_if(container->inbusPersons, [](const engine::Ref<DancePeople>& p) { return !p; });
  const int riding = static_cast<int>(container->inbusPersons.size());
  if (riding < peopleNumber) peopleNumber = riding;
  for (int i = 0; i < peopleNumber; ++i) {
    // The draw takes the rider off the shared list, so nobody is let out twice. A rider whose
    // resource then fails to load is off the list as well, and getOutList ends up shorter than
    // peopleNumber.
    DancePeople* rider = container->GetRandomInBusPerson();
    if (!rider) continue;
    const std::string path = "Persons/" + rider->name;
    auto original = engine::Resources::Load<engine::Template>(path, true);
    engine::GameObject* g = original ? engine::Instantiate(original) : nullptr;
    auto* person = g ? g->GetComponent<DancePeople>() : nullptr;
    if (!person) {
      engine::Log::Error(
          "Alighting stop " + nodeName + ": passenger resource " + path + " did not load as a passenger; skipped",
          name());
      if (g) engine::Destroy(g);
      continue;
    }
    g->transform()->SetLocalScale(engine::Vector3::Zero());  // unseen until it steps out
    getOutList.emplace_back(person);
  }
}

// Works on its own copy of the road's exit points, so the spot added at the end belongs to this
// passenger alone. The spot is drawn when the passenger steps out, not when the figure is made.
// Without a road the path is just the spot; without a spot it ends at the last exit point.
std::vector<engine::Ref<engine::Transform>> GetOffBusNode::GetGetOffPath(BusRoadInfo* road) {
  std::vector<engine::Ref<engine::Transform>> path;
  if (road) path = road->getOffPointList;
  if (engine::Transform* spot = peoplePositions ? peoplePositions->RandomGetOffPosition() : nullptr)
    path.emplace_back(spot);
  else
    engine::Log::Error("Alighting stop " + nodeName + " has no free spot; the passenger stops at the door", name());
  return path;
}

void GetOffBusNode::SendOut(int index) {
  if (index < 0 || index >= static_cast<int>(getOutList.size())) return;
  DancePeople* person = getOutList[static_cast<size_t>(index)].Get();
  if (!person) return;
  // The figure is moved to the first exit point while its scale is still zero, so it appears at
  // the door. Without such a point it appears where it was instantiated.
  if (info && !info->getOffPointList.empty() && info->getOffPointList.front()) {
    engine::Transform* door = info->getOffPointList.front().Get();
    person->transform()->SetPositionAndRotation(door->position(), door->rotation());
  }
  person->transform()->SetLocalScale(engine::Vector3::One());
  person->isGetOn = false;
  person->WalkToTarget(GetGetOffPath(info.Get()));
}

void GetOffBusNode::ParkOK(engine::GameObject* obj) {
  if (busStationPost) busStationPost->SetActive(false);
  UITween::HideTween("OpenBackDoor", true);
  info = bus_stop::RoadInfoOf(obj, "Alighting stop", *this);
  // The figures must exist before SendOut, which does nothing for an index outside getOutList.
  CreatePeople();
  SendOut(nowindex);
  Invoke("NextPeople", 2);
}

void GetOffBusNode::NextPeople() {
  if (NodeCalculate* tally = NodeCalculate::GetInstance()) tally->NodeChange();
  ++nowindex;
  // With the default 1.5 s gap, calls come 2, 3.5, 5 and 6.5 s after parking, and the fourth
  // raises nowindex to 4 and starts the skip. It has to come before SendNext, which reads the
  // shortened nextPeopleTime. Clearing the flag matters because the test stays true for later
  // passengers.
  if (nowindex > 3 && skip) {
    Skip();
    skip = false;
  }
  bus_stop::SendNext(*this, getOutList.size(), [this](int i) { SendOut(i); });
}

void GetOffBusNode::Skip() { bus_stop::Skip(*this, nextPeopleTime); }

// Despite its name this changes only the walking pace, to three times normal; _ChangeOver sets it
// back.
void GetOffBusNode::DoTimeScale() { bus_stop::SetPace(getOutList, 3); }

void GetOffBusNode::_ChangeOver() { bus_stop::SetPace(getOutList, 1); }

void GetOffBusNode::Update() {
  if (!bus_stop::Parked(*this)) return;
  // Parked has already run ParkOK by now, so the list is filled. Figures that are gone do not hold
  // the step up, and an empty list completes it in the same frame the bus parks.
  for (auto& p : getOutList)
    if (p && !p->isOver) return;
  engine::AudioManager::PlaySound("BusDriverGoodBye", 1);
  UITween::ShowTween("OpenBackDoor", true);
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->decreaseTime = false;
  if (busStationPost) busStationPost->SetActive(true);
  MissionComplete();
}

void GetOffBusNode::MissionComplete() {
  // Undoes the AddTarget made in MissionStart, with the same arguments.
  ParkGuide::RemoveTarget(transform(), false);
  MissionNode::MissionComplete();
}
