/*
 * Keeps the drop zone hidden until the step starts and moves it onto its carrier half a second
 * after init. From the start there are two ways on: normally the cargo chosen earlier begins its
 * animation and the zone is filled from elsewhere, while with forceParkOK the nearest cargo is put
 * into the zone at once. Update watches the zone in both cases and completes the step when it is
 * no longer empty.
 */
#include "missions/crane/CargoBoxMissionNode.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "vehicles/control/UserVehicles.h"

void CargoBoxMissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("isOnPlateBody", &CargoBoxMissionNode::isOnPlateBody);
  t.Field("isOnDoubleTruckBody", &CargoBoxMissionNode::isOnDoubleTruckBody);
  t.Field("forceParkOK", &CargoBoxMissionNode::forceParkOK);
  t.Field("containerArea", &CargoBoxMissionNode::containerArea);
  t.Field("view", &CargoBoxMissionNode::view);
  t.Field("ContainArea", &CargoBoxMissionNode::ContainArea);
  t.Field("CargoArea", &CargoBoxMissionNode::CargoArea);
  t.Method("SetParent", &CargoBoxMissionNode::SetParent);
}

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  // Unset references are skipped, so the optional objects need no checks at the calls.
  if (engine::GameObject* o = g.Get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void CargoBoxMissionNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(isOnPlateBody, "isOnPlateBody");
  RegisterValue(isOnDoubleTruckBody, "isOnDoubleTruckBody");
  RegisterValue(forceParkOK, "forceParkOK");
}

void CargoBoxMissionNode::MissionInit() {
  MissionNode::MissionInit();
  // The call is scheduled on this node, not on the zone, so it does not depend on the zone, which
  // is hidden below.
  Invoke("SetParent", 0.5f);
  Show(view, false);
  // An object assigned in the scene takes precedence; the child of that name is only a fallback.
  if (!ContainArea)
    if (engine::Transform* child = transform()->Find("ContainArea"))
      ContainArea = engine::Ref<engine::GameObject>(child->gameObject());
  if (ContainerArea* zone = containerArea.Get())
    zone->gameObject()->SetActive(false);
  else
    engine::Log::Error("CargoBoxMissionNode: no drop zone on " + name(), name());
}

void CargoBoxMissionNode::SetParent() {
  ContainerArea* zone = containerArea.Get();
  if (!zone) return;
  UserVehicles* set = UserVehicles::GetSington();
  engine::Transform* z = zone->transform();
  if (isOnPlateBody) {
    if (ContainInfo* plate = set->GetNearestPlateBody(z)) {
      z->SetParent(plate->transform(), true);
      // Centres the zone on the plate but keeps its height: a local position of (1.5, 0.8, -2)
      // becomes (0, 0.8, 0).
      z->SetLocalPosition({0, z->localPosition().y, 0});
    } else {
      engine::Log::Error("CargoBoxMissionNode: no plate body for " + name(), name());
    }
  }
  // Not an alternative to the plate: with both flags set the truck body is applied last and
  // becomes the parent. The zone is not centred here.
  if (isOnDoubleTruckBody) {
    if (ContainInfo* truck = set->GetNearestDoubleTruckBody(z))
      z->SetParent(truck->transform(), true);
    else
      engine::Log::Error("CargoBoxMissionNode: no truck body for " + name(), name());
    Show(CargoArea, false);
  }
}

void CargoBoxMissionNode::MissionStart() {
  MissionNode::MissionStart();
  ContainerArea* zone = containerArea.Get();
  if (!zone) {
    engine::Log::Error("CargoBoxMissionNode: no drop zone on " + name(), name());
    return;
  }
  zone->gameObject()->SetActive(true);
  Show(view, true);
  // The cargo is read from the shared vehicle set, so a step such as ChooseCargoBoxNode has to run
  // before this one. Without a cargo the error is logged and the node keeps waiting for the zone
  // to fill.
  if (!forceParkOK) {
    if (CargoBox* cargo = UserVehicles::GetSington()->nowCargoBox.Get())
      cargo->StartAnim();
    else
      engine::Log::Error("CargoBoxMissionNode: no cargo chosen for " + name(), name());
    return;
  }
  CargoBox* nearest = nullptr;
  float best = 0;
  for (CargoBox* cargo : engine::FindObjectsOfType<CargoBox>()) {
    // Squared distances are enough to find the nearest: 5 m and 3 m compare as 25 and 9.
    const float d = (cargo->transform()->position() - zone->transform()->position()).SqrMagnitude();
    if (!nearest || d < best) nearest = cargo, best = d;
  }
  if (!nearest) {
    engine::Log::Error("CargoBoxMissionNode: no cargo to set into " + zone->name(), name());
    return;
  }
  zone->SetFull(nearest);
  // The zone itself is the parent when it has no container. The local position and rotation are
  // reset after the parenting, since they count from the new parent.
  nearest->transform()->SetParent(zone->container ? zone->container->transform() : zone->transform(), true);
  nearest->transform()->SetLocalPosition(engine::Vector3::Zero());
  nearest->transform()->SetLocalRotation(engine::Quaternion::Identity());
  Show(ContainArea, false);
}

void CargoBoxMissionNode::Update() {
  if (!isActive) return;
  // Without a zone the step never completes from here.
  if (ContainerArea* zone = containerArea.Get(); zone && !zone->isEmpty) MissionComplete();
}

void CargoBoxMissionNode::MissionComplete() {
  // The zone itself stays active, because a cargo placed by MissionStart is now its child and
  // would vanish with it.
  Show(view, false);
  Show(CargoArea, false);
  Show(ContainArea, false);
  MissionNode::MissionComplete();
}
