/*
 * Plays the door sound, runs the tween of the truck door, the plane door or both, and completes by
 * timer. The truck branch needs only a short delay. The plane branch also posts a notification and
 * then runs a chain of delayed calls: ChangeCamera, ResetCameraChange, MissionComplete.
 */
#include "missions/truck/OpenTruckBodyDoor.h"

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/sound/AudioManager.h"
#include "ui/widget/UITween.h"
#include "vehicles/camera/OverrideMorvaCamera.h"

void OpenTruckBodyDoor::Reflect(engine::TypeInfo& t) {
  t.Field("isTruck", &OpenTruckBodyDoor::isTruck);
  t.Field("isPlane", &OpenTruckBodyDoor::isPlane);
  t.Field("isOpen", &OpenTruckBodyDoor::isOpen);
  t.Field("nowTarget", &OpenTruckBodyDoor::nowTarget);
  t.Method("DoFunction", &OpenTruckBodyDoor::DoFunction);
  t.Method("ChangeCamera", &OpenTruckBodyDoor::ChangeCamera);
  t.Method("ResetCameraChange", &OpenTruckBodyDoor::ResetCameraChange);
}

void OpenTruckBodyDoor::GetExData() {
  MissionNode::GetExData();
  RegisterValue(isTruck, "isTruck");
  RegisterValue(isPlane, "isPlane");
  RegisterValue(isOpen, "isOpen");
}

void OpenTruckBodyDoor::MissionStart() {
  MissionNode::MissionStart();
  DoFunction();
}

void OpenTruckBodyDoor::DoFunction() {
  engine::AudioManager::PlaySound("AirCraftOpenDoor", 1);
  if (isTruck) {
    if (isOpen)
      UITween::ShowTween("TruckDoor1", true);
    else
      UITween::HideTween("TruckDoor1", true);
    Invoke("MissionComplete", 0.1f);
  }
  // Tested separately from isTruck, not as an alternative to it. The plane chain waits 0.1, 3 and
  // 2 seconds, so it completes about 5.1 seconds after DoFunction.
  if (isPlane) {
    if (isOpen)
      UITween::ShowTween("PlaneDoor", true);
    else
      UITween::HideTween("PlaneDoor", true);
    if (NotificationCenter* center = NotificationCenter::DefaultCenter())
      center->PostNotification(this, isOpen ? "OpenPlaneDoor" : "ClosePlaneDoor");
    Invoke("ChangeCamera", 0.1f);
  }
}

void OpenTruckBodyDoor::ChangeCamera() {
  // The camera is looked up by tag at the moment of use and kept in scamera; a missing rig gives
  // an empty reference, handled below.
  engine::GameObject* rig = engine::GameObject::FindWithTag("MorvaCamera");
  scamera = engine::Ref<SmoothFollow>(rig ? rig->GetComponent<SmoothFollow>() : nullptr);
  SmoothFollow* camera = scamera.Get();
  engine::Transform* target = nowTarget.Get();
  if (!camera || !target) {
    engine::Log::Error(std::string("OpenTruckBodyDoor ") + nodeName +
                           (camera ? " found no plane door view target" : " found no camera tagged MorvaCamera") +
                           "; the camera keeps its target",
                       name());
  } else {
    // A view component on the target supplies both the preset name and the camera data; without
    // one, cameraName keeps its present value, "Cam2" by default.
    if (auto* view = target->GetComponent<OverrideMorvaCamera>()) {
      cameraName = view->cameraName;
      camera->OverrideCamera(view->cameraData);
    }
    camera->ChangeTargetNow(target);
    camera->ChangeCameraByName(cameraName, false);
  }
  // Scheduled on the error path too, so a missing camera or target costs the view but does not
  // stop the mission.
  Invoke("ResetCameraChange", 3);
}

// Holds the view 2 more seconds before completing; the camera is not touched here.
void OpenTruckBodyDoor::ResetCameraChange() { Invoke("MissionComplete", 2); }
