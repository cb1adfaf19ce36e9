/*
 * Has the player park a hitched body and releases it there. MissionStart shows the place and adds
 * a guide target; Update waits for success and undoes the hitch; MissionComplete removes the
 * target, ends the far camera view and hides the place. While the node is active, TruckMode may
 * also show or hide the place by hitch state.
 */
#include "missions/truck/UnlockBodyNode.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sound/AudioManager.h"
#include "missions/parking/ParkGuide.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/looks/PartyBus.h"
#include "vehicles/looks/Trailer.h"

void UnlockBodyNode::Reflect(engine::TypeInfo& t) {
  t.Field("isOther", &UnlockBodyNode::isOther);
  t.Field("parckAre", &UnlockBodyNode::parckAre);
  t.Method("Init", &UnlockBodyNode::Init);
}

void UnlockBodyNode::Start() {
  Invoke("Init", 0.1f);
  MissionNode::Start();
}

void UnlockBodyNode::Init() {
  if (isOther && parckAre) ParkGuide::MarkRed(parckAre->gameObject());
}

void UnlockBodyNode::MissionInit() {
  MissionNode::MissionInit();
  if (parckAre) parckAre->gameObject()->SetActive(false);
}

void UnlockBodyNode::MissionStart() {
  MissionNode::MissionStart();
  if (parckAre) parckAre->gameObject()->SetActive(true);
  ParkGuide::AddTarget(transform(), isOther);
}

void UnlockBodyNode::Update() {
  if (!isActive || !parckAre || !parckAre->succeed) return;
  ParkTriger* center = parckAre->center.Get();
  // The centre trigger's target may be a child of the vehicle, so PartyBus is looked up on its
  // root. A gap anywhere in this chain leaves body null, and the next update tries again.
  engine::Transform* marker = center ? center->target.Get() : nullptr;
  PartyBus* parked = marker ? marker->root()->GetComponent<PartyBus>() : nullptr;
  engine::GameObject* body = parked ? parked->nowConnetBody.Get() : nullptr;
  if (!body) return;
  // The lamps are put out so that the released body does not keep the state they last had.
  if (auto* lamps = body->GetComponent<Trailer>()) {
    lamps->SetBackRunLight(false);
    lamps->SetRightBackLight(false);
    lamps->SetLeftBackLight(false);
    lamps->SetBreakLight(false);
  }
  if (auto* joint = body->GetComponent<engine::CharacterJoint>()) joint->SetConnectedBody(nullptr);
  // Kinematic again, as before hitching, so the body stays where it was left instead of being
  // moved by forces.
  if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(true);
  // Clearing the reference makes the vehicle count as unhitched for TruckMode, which can then show
  // the hitch places again.
  parked->nowConnetBody = {};
  MissionComplete();
}

void UnlockBodyNode::MissionComplete() {
  ParkGuide::RemoveTarget(transform(), isOther);
  if (VehicleMachineCtrl* vehicle = UserVehicles::GetSington()->vehicleMachineCtrl()) vehicle->ChangeCameraFar(false);
  engine::AudioManager::PlaySound("BodyConnect", 1);
  if (parckAre) parckAre->gameObject()->SetActive(false);
  MissionNode::MissionComplete();
}
