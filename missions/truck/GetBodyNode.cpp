/*
 * Waits for the truck to reach a body's parking place, then completes. MissionInit hides the place
 * and loosens its conditions, MissionStart shows it with a guide target, and Update polls its
 * succeed flag. MissionComplete moves the camera far and removes the guide target through Close.
 */
#include "missions/truck/GetBodyNode.h"

#include "engine/sound/AudioManager.h"
#include "missions/parking/ParkGuide.h"
#include "vehicles/control/UserVehicles.h"

void GetBodyNode::Reflect(engine::TypeInfo& t) {
  t.Field("autoConnect", &GetBodyNode::autoConnect);
  t.Field("isOther", &GetBodyNode::isOther);
  t.Field("containid", &GetBodyNode::containid);
  t.Field("parkAre", &GetBodyNode::parkAre);
  t.Field("containNode", &GetBodyNode::containNode);
  t.Method("Init", &GetBodyNode::Init);
  t.Method("Close", &GetBodyNode::Close);
}

void GetBodyNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(autoConnect, "autoConnect");
  RegisterValue(isOther, "isOther");
  // The linked container's current id replaces containid before it is registered, so an id edited
  // on the container is the one that gets saved.
  if (const ContainControlNode* contain = containNode.Get()) containid = contain->containId;
  RegisterValue(containid, "containid");
}

void GetBodyNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  MissionNode::SetExData(list);
  if (ContainControlNode* contain = containNode.Get()) contain->containId = containid;
}

void GetBodyNode::Start() {
  Invoke("Init", 0.1f);
  MissionNode::Start();
}

void GetBodyNode::Init() {
  if (!parkAre) return;
  if (isOther) ParkGuide::MarkRed(parkAre->gameObject());
  // Done in the delayed Init, so the place is not forced until 0.1 seconds after Start.
  if (autoConnect) parkAre->forceParkOK = true;
}

void GetBodyNode::MissionInit() {
  MissionNode::MissionInit();
  if (ParkArea* place = parkAre.Get()) {
    place->gameObject()->SetActive(false);
    place->needSpeedZero = false;  // in the place is enough, moving or not
    place->completeTime = 0.1f;
  }
}

void GetBodyNode::MissionStart() {
  MissionNode::MissionStart();
  // An auto-completing node neither shows its place nor adds a guide target.
  if (isAutoComplete) return;
  if (parkAre) parkAre->gameObject()->SetActive(true);
  if (!autoConnect) ParkGuide::AddTarget(transform(), isOther);
}

void GetBodyNode::Update() {
  // The place raises no event here, so its flag is tested on each update while the node is active.
  if (!isActive || !parkAre || !parkAre->succeed) return;
  parkAre->gameObject()->SetActive(false);
  MissionComplete();
}

void GetBodyNode::Close() { ParkGuide::RemoveTarget(transform(), isOther); }

void GetBodyNode::MissionComplete() {
  if (!isAutoComplete && !autoConnect) engine::AudioManager::PlaySound("BodyConnect", 1);
  // The far view stays on after this step; UnlockBodyNode passes false when the body is released.
  if (VehicleMachineCtrl* vehicle = UserVehicles::GetSington()->vehicleMachineCtrl()) vehicle->ChangeCameraFar(true);
  Close();
  MissionNode::MissionComplete();
}
