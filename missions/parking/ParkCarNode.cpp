/*
 * Drives one parking place through a mission step. `MissionInit` switches the place off and gives
 * it a bar and a hold time, `MissionStart` switches it on and lists this node as a guide target,
 * and `Update` polls the place's `succeed` to finish the step. `MissionComplete` takes the target
 * off the list and switches the place off again.
 */
#include "missions/parking/ParkCarNode.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "missions/parking/ParkGuide.h"

void ParkCarNode::Reflect(engine::TypeInfo& t) {
  t.Field("parkInfoBar", &ParkCarNode::parkInfoBar);
  t.Field("eat", &ParkCarNode::eat);
  t.Field("package", &ParkCarNode::package);
  t.Field("gas", &ParkCarNode::gas);
  t.Field("rest", &ParkCarNode::rest);
  t.Field("police", &ParkCarNode::police);
  t.Field("hosiptal", &ParkCarNode::hosiptal);
  t.Field("keepTime", &ParkCarNode::keepTime);
  t.Field("isOther", &ParkCarNode::isOther);
  t.Field("parckAre", &ParkCarNode::parckAre);
  t.Method("FreashColor", &ParkCarNode::FreashColor);
}

void ParkCarNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(parkInfoBar, "parkInfoBar");
  RegisterValue(eat, "eat");
  RegisterValue(package, "package");
  RegisterValue(gas, "gas");
  RegisterValue(rest, "rest");
  RegisterValue(police, "police");
  RegisterValue(hosiptal, "hosiptal");
  RegisterValue(keepTime, "keepTime");
  RegisterValue(isOther, "isOther");
}

// Each set flag overwrites the path found before it, so `eat` together with `gas` gives
// "LoadBar/GasInfo".
std::string ParkCarNode::BarResource() const {
  std::string resource;
  for (auto [flag, path] : {std::pair{eat, "LoadBar/EatInfo"}, std::pair{package, "LoadBar/PackageInfo"},
                            std::pair{gas, "LoadBar/GasInfo"}, std::pair{rest, "LoadBar/RestInfo"},
                            std::pair{police, "LoadBar/PoliceInfo"}, std::pair{hosiptal, "LoadBar/HospitalInfo"}})
    if (flag) resource = path;
  return resource;
}

void ParkCarNode::FreashColor() {
  // Runs 0.1 s after `Awake`; main targets keep the colour their mark already has.
  if (isOther && parckAre) ParkGuide::MarkRed(parckAre->gameObject());
}

void ParkCarNode::MissionInit() {
  MissionNode::MissionInit();
  if (!parckAre) {
    engine::Log::Error("ParkCarNode " + name() + " has no parking place", name());
    return;
  }
  // An inactive place gets no updates, so no hold can begin before `MissionStart`.
  parckAre->gameObject()->SetActive(false);
  if (const std::string resource = BarResource(); !resource.empty()) {
    if (auto bar = engine::Resources::Load<engine::Template>(resource))
      parckAre->parkinfo = bar;
    else
      engine::Log::Error("ParkCarNode " + name() + ": the bar " + resource + " does not load; the place keeps its own",
                         name());
  }
  // Replaces the place's own hold time, even when no themed bar was asked for.
  parckAre->completeTime = keepTime;
}

void ParkCarNode::MissionStart() {
  MissionNode::MissionStart();
  if (parckAre) parckAre->gameObject()->SetActive(true);
  ParkGuide::AddTarget(transform(), isOther);
}

void ParkCarNode::Update() {
  if (isActive && parckAre && parckAre->succeed) MissionComplete();
}

void ParkCarNode::MissionComplete() {
  // `isOther` must be the same as at the start, or the entry is looked for in the wrong list and
  // stays behind.
  ParkGuide::RemoveTarget(transform(), isOther);
  if (parckAre) parckAre->gameObject()->SetActive(false);
  MissionNode::MissionComplete();
}
