/*
 * Spawns or reuses a vehicle for a mission step, moves it to the node and reports the step
 * complete. Update runs DoInstantiate once, which chooses a source by `_carType` and leaves the
 * result in `thisCar`; SetCarPosition then works from that reference. The two must run in this
 * order, and `onlySetPosition` links them: DoInstantiate may clear it, which changes both when
 * SetCarPosition runs and whether it passes control to the vehicle. Resource vehicles get their
 * path from VehicleKey, while the others are copied from template fields.
 */
#include "missions/vehicle/InstantiateCar.h"

#include <algorithm>

#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Tween.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/control/UserVehicles.h"

void InstantiateCar::Reflect(engine::TypeInfo& t) {
  t.Field("_carType", &InstantiateCar::_carType);
  t.Field("AutoInstantiate", &InstantiateCar::AutoInstantiate);
  t.Field("onlySetPosition", &InstantiateCar::onlySetPosition);
  t.Field("view", &InstantiateCar::view);
  t.Field("constructionCrane", &InstantiateCar::constructionCrane);
  t.Field("forkLift", &InstantiateCar::forkLift);
  t.Field("plane", &InstantiateCar::plane);
  t.Field("smallCar", &InstantiateCar::smallCar);
  t.Field("truck", &InstantiateCar::truck);
  t.Field("thisCar", &InstantiateCar::thisCar);
  t.Field("doOnce", &InstantiateCar::doOnce);
  t.Method("DoInstantiate", &InstantiateCar::DoInstantiate);
  t.Method("SetCarPosition", &InstantiateCar::SetCarPosition);
}

void InstantiateCar::GetExData() {
  MissionNode::GetExData();
  RegisterValue(_carType, "_carType");
  RegisterValue(AutoInstantiate, "AutoInstantiate");
  RegisterValue(onlySetPosition, "onlySetPosition");
}

// The `view` object is hidden as soon as the step is initialised, so it does not show where the
// vehicle will stand.
void InstantiateCar::MissionInit() {
  MissionNode::MissionInit();
  if (view) view->SetActive(false);
}

void InstantiateCar::Update() {
  if (!isActive || !AutoInstantiate || !doOnce) return;
  // Cleared before the work starts, so a failed spawn is not tried again on the next frame.
  doOnce = false;
  DoInstantiate();
  // Read after DoInstantiate on purpose: a forklift step that found no forklift to reuse has
  // cleared the flag by now and takes the delayed branch below.
  if (onlySetPosition) {
    SetCarPosition();
    return;
  }
  // The node may be destroyed during the 0.1 s wait, so the callback holds a reference it can test
  // instead of a bare `this`.
  engine::Ref<InstantiateCar> self(this);
  engine::Tween::DelayedCall(
      0.1f,
      [self] {
        if (InstantiateCar* node = self.Get()) node->SetCarPosition();
      },
      true);
}

// The running rule's mode record takes precedence, and ModeInfo supplies one when there is no rule
// or the rule has none. An empty result tells DoInstantiate to load nothing.
std::string InstantiateCar::VehicleKey() const {
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  std::shared_ptr<ModeDataData> mode =
      rule && rule->modeData ? rule->modeData : ModeInfo::GetSington()->GetNowModeData(false);
  if (!mode) {
    engine::Log::Error("InstantiateCar " + name() + ": no record of the current mode", name());
    return {};
  }
  std::shared_ptr<CarData> car = mode->nowCar();
  if (_carType == 1 && ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_ForkliftCareer) {
    const auto& list = mode->Car_list;
    const int level = mode->nowlevel();
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0, a level past the
    // end and an empty entry all keep the mode's current vehicle.
    if (level >= 1 && level <= static_cast<int>(list.size()) && list[static_cast<size_t>(level - 1)]) {
      car = list[static_cast<size_t>(level - 1)];
    } else {
      // A level past the list would read outside it: the mode's own vehicle drives instead.
      engine::Log::Error("InstantiateCar " + name() + ": career level " + std::to_string(level) +
                             " has no entry in the vehicle list of " + mode->Key + " (" + std::to_string(list.size()) +
                             " entries); using its current vehicle",
                         name());
    }
  }
  if (!car) {
    engine::Log::Error("InstantiateCar " + name() + ": the mode " + mode->Key + " has no current vehicle", name());
    return {};
  }
  return car->Key;
}

// Returns the controller rather than the object, looking on the root first and then among the
// children. A null result has to be expected by callers: the template may be missing, or the copy
// may carry no controller.
VehicleMachineCtrl* InstantiateCar::Create(const std::shared_ptr<engine::Template>& original, const std::string& what) {
  if (!original) {
    engine::Log::Error("InstantiateCar " + name() + ": the vehicle " + what + " does not load", name());
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(original, transform()->position(), transform()->rotation());
  if (!made) return nullptr;
  VehicleMachineCtrl* vehicle = made->GetComponent<VehicleMachineCtrl>();
  if (!vehicle) vehicle = made->GetComponentInChildren<VehicleMachineCtrl>(true);
  if (!vehicle) engine::Log::Error("InstantiateCar " + name() + ": " + what + " has no vehicle controller", name());
  return vehicle;
}

// A failed load leaves `thisCar` empty, and so does an unknown `_carType` if nothing was set
// before; SetCarPosition copes with both.
void InstantiateCar::DoInstantiate() {
  UserVehicles* set = UserVehicles::GetSington();
  auto fromResource = [&](const std::string& folder) -> VehicleMachineCtrl* {
    const std::string key = VehicleKey();
    if (key.empty()) return nullptr;
    const std::string path = folder + key;
    VehicleMachineCtrl* made = Create(engine::Resources::Load<engine::Template>(path, true), path);
    // Vehicles built from resources are also entered in `userCrane`; the template vehicles of
    // cases 2 to 4 are not.
    if (made) set->userCrane.emplace_back(made);
    return made;
  };
  switch (_carType) {
    case 0: thisCar = engine::Ref<VehicleMachineCtrl>(fromResource("Bus/ConstructionCrane/")); break;
    case 1: {
      if (onlySetPosition)
        if (engine::GameObject* existing = set->GetVehicleByName("Forklift")) {
          thisCar = engine::Ref<VehicleMachineCtrl>(existing->GetComponent<VehicleMachineCtrl>());
          break;
        }
      // No forklift was there to reuse, so this becomes a full spawn: with the flag off,
      // SetCarPosition also registers the vehicle and gives it control.
      onlySetPosition = false;
      thisCar = engine::Ref<VehicleMachineCtrl>(fromResource("Bus/Forklift/"));
      break;
    }
    case 2: thisCar = engine::Ref<VehicleMachineCtrl>(Create(plane, "template plane")); break;
    case 3: thisCar = engine::Ref<VehicleMachineCtrl>(Create(smallCar, "template smallCar")); break;
    case 4: thisCar = engine::Ref<VehicleMachineCtrl>(Create(truck, "template truck")); break;
    default: break;
  }
}

void InstantiateCar::SetCarPosition() {
  if (VehicleMachineCtrl* car = thisCar.Get()) {
    car->SetPosition(transform());
    // With `onlySetPosition` still set the vehicle is just moved, and whoever has control keeps
    // it.
    if (!onlySetPosition) {
      UserVehicles* set = UserVehicles::GetSington();
      // This method can be called by name as well, so the check keeps a repeated call from listing
      // the same vehicle twice.
      if (std::none_of(set->vehicles.begin(), set->vehicles.end(), [car](const auto& v) { return v.Get() == car; }))
        set->vehicles.emplace_back(car);
      set->ChangeVehicle(car->gameObject());
    }
    // The forklift's lift starts from its rest values; the rig answers by name.
    if (_carType == 1)
      car->gameObject()->BroadcastMessage("InitLiftItemVale", {}, engine::SendMessageOptions::DontRequireReceiver);
  }
  // Reached without a vehicle too, so a failed spawn does not hold up the mission.
  MissionComplete();
}
