/*
 * Runs one delivery step of the forklift challenge, from placing its area to closing it.
 * MissionInit hides the area and schedules SetParent, which can attach it to a vehicle;
 * MissionStart shows it and opens the camera view. Update then polls the area until enough boxes
 * are in and schedules MissionComplete, which undoes the display, freezes the boxes and passes on
 * to the base class.
 */
#include "missions/forklift/ForkliftMissionNode.h"

#include <algorithm>
#include <cmath>

#include "core/hub/NotificationCenter.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/forklift/ForkliftControl.h"

using engine::Vector3;

void ForkliftMissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("forkliftBoxArea", &ForkliftMissionNode::forkliftBoxArea);
  t.Field("view", &ForkliftMissionNode::view);
  t.Field("needBoxNumber", &ForkliftMissionNode::needBoxNumber);
  t.Field("isOnPlateBody", &ForkliftMissionNode::isOnPlateBody);
  t.Field("isOnPlane", &ForkliftMissionNode::isOnPlane);
  t.Field("isOnGround", &ForkliftMissionNode::isOnGround);
  t.Field("dontDisplayAreaView", &ForkliftMissionNode::dontDisplayAreaView);
  t.Field("doOnce", &ForkliftMissionNode::doOnce);
  t.Method("SetParent", &ForkliftMissionNode::SetParent);
  t.Method("SetVideo", &ForkliftMissionNode::SetVideo);
}

void ForkliftMissionNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(needBoxNumber, "needBoxNumber");
  RegisterValue(isOnPlateBody, "isOnPlateBody");
  RegisterValue(isOnPlane, "isOnPlane");
  RegisterValue(isOnGround, "isOnGround");
  RegisterValue(dontDisplayAreaView, "dontDisplayAreaView");
}

void ForkliftMissionNode::MissionInit() {
  MissionNode::MissionInit();
  Invoke("SetParent", 0.5f);
  ToggleView(false);
  if (ForkliftBoxArea* area = forkliftBoxArea.Get())
    area->canAutoFixItem = static_cast<int>(area->positions.size()) >= needBoxNumber;
}

// The collider follows the flag alone, so an area with dontDisplayAreaView set still detects boxes
// while its view stays hidden.
void ForkliftMissionNode::ToggleView(bool flag) {
  if (ForkliftBoxArea* area = forkliftBoxArea.Get())
    if (auto* c = area->GetComponent<engine::BoxCollider>()) c->SetEnabled(flag);
  if (engine::GameObject* v = view.Get()) v->SetActive(flag && !dontDisplayAreaView);
}

void ForkliftMissionNode::SetParent() {
  ForkliftBoxArea* area = forkliftBoxArea.Get();
  if (!area) return;
  UserVehicles* vehicles = UserVehicles::GetSington();
  engine::Transform* a = area->transform();
  if (isOnPlateBody)
    if (ContainInfo* plate = vehicles->GetNearestPlateBody(a)) {
      engine::Transform* p = plate->transform();
      transform()->SetPosition(p->position());
      a->SetParent(p, true);
      // Centres the area on the plate but keeps its local height.
      a->SetLocalPosition({0, a->localPosition().y, 0});
      // Snaps the heading to the nearest quarter turn, so the area lines up with the plate: 130
      // degrees gives 1.44, rounded to 1, hence 90; 140 gives 1.56, hence 180.
      const float yaw = std::round(a->localEulerAngles().y / 90.0f) * 90.0f;
      a->SetLocalEulerAngles({0, yaw, 0});
      transform()->SetEulerAngles({0, a->eulerAngles().y + 90, 0});
    }
  if (isOnPlane)
    if (ContainInfo* plane = vehicles->GetNearestPlane(a)) a->SetParent(plane->transform(), true);
}

bool ForkliftMissionNode::CurrentIsForklift() {
  UserVehicles* vehicles = UserVehicles::GetSington();
  engine::GameObject* car = vehicles->nowUserCar.Get();
  return car && car->GetComponent<ForkliftControl>();
}

ForkliftControl* ForkliftMissionNode::CameraRig() {
  UserVehicles* vehicles = UserVehicles::GetSington();
  // Dead references are removed first, since front() is used without a check.
  std::erase_if(vehicles->userCrane, [](const engine::Ref<VehicleMachineCtrl>& v) { return !v; });
  if (!vehicles->userCrane.empty()) return vehicles->userCrane.front()->GetComponent<ForkliftControl>();
  // No forklift registered by the level: the one in control shows its own cameras.
  engine::GameObject* car = vehicles->nowUserCar.Get();
  return car ? car->GetComponent<ForkliftControl>() : nullptr;
}

void ForkliftMissionNode::MissionStart() {
  MissionNode::MissionStart();
  ToggleView(true);
  if (ForkliftBoxArea* area = forkliftBoxArea.Get()) {
    area->boxNumberTrail = "/" + std::to_string(needBoxNumber);
    area->FreshNumberText();
  }
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  if (rule && rule->ingameMission) rule->ingameMission->mainTarget.emplace_back(transform());
  UserVehicles* vehicles = UserVehicles::GetSington();
  if (!vehicles->nowUserCar) vehicles->ChangeVehicleByName("Forklift");
  // The vehicle asked for above may not be in control yet; in that case the camera view is tried
  // once more after half a second.
  if (vehicles->nowUserCar)
    SetVideo();
  else
    Invoke("SetVideo", 0.5f);
}

// Does nothing unless the player is in a forklift. With both flags set the ground view is opened
// last.
void ForkliftMissionNode::SetVideo() {
  if (!CurrentIsForklift()) return;
  ForkliftControl* rig = CameraRig();
  if (isOnPlateBody) {
    if (rig) rig->openCamera(false);
    UITween::ShowTween("video", true);
  }
  if (isOnGround) {
    if (rig) rig->openCamera(true);
    UITween::ShowTween("video", true);
  }
}

void ForkliftMissionNode::Update() {
  // doOnce lets completion be scheduled a single time. Without it, each frame of the delay would
  // queue another MissionComplete.
  if (!isActive || !doOnce) return;
  ForkliftBoxArea* area = forkliftBoxArea.Get();
  if (!area || !area->CheckReadyFinish(needBoxNumber)) return;
  // The result is settled here: a box leaving during the delay does not cancel it. The delay is
  // shorter when the area is not displayed.
  Invoke("MissionComplete", dontDisplayAreaView ? 0.05f : 1.0f);
  doOnce = false;
}

void ForkliftMissionNode::MissionComplete() {
  ToggleView(false);
  const bool forklift = CurrentIsForklift();
  if (forklift) {
    if (ForkliftControl* rig = CameraRig()) rig->closeCamera();
    UITween::HideTween("video", true);
  }
  // The boxes are frozen onto the area before the notification below goes out and before the base
  // class completes the step.
  if (ForkliftBoxArea* area = forkliftBoxArea.Get()) area->SetForkliftBoxFreesed(true);
  if (CarParkGameRule* rule = CarParkGameRule::single.Get(); rule && rule->ingameMission) {
    auto& targets = rule->ingameMission->mainTarget;
    engine::Transform* self = transform();
    // Takes out this node's own target, added in MissionStart, and drops destroyed ones along with
    // it.
    std::erase_if(targets, [self](const engine::Ref<engine::Transform>& t) { return !t || t.Get() == self; });
  }
  if (isOnPlateBody && forklift) NotificationCenter::DefaultCenter()->PostNotification(this, "setBoxInPositon");
  MissionNode::MissionComplete();
}
