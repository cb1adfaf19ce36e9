/*
 * Switches the follow camera to the preset in CameraName and completes by timer.
 */
#include "missions/vehicle/ChangeCameraNode.h"

#include "engine/core/Log.h"
#include "engine/object/Find.h"

void ChangeCameraNode::Reflect(engine::TypeInfo& t) {
  t.Field("CameraName", &ChangeCameraNode::CameraName);
  t.Field("_camera", &ChangeCameraNode::_camera);
}

void ChangeCameraNode::MissionInit() {
  MissionNode::MissionInit();
  // An assigned camera is kept; the scene is searched only when the field is empty.
  if (!_camera) _camera = engine::Ref<SmoothFollow>(engine::FindObjectOfType<SmoothFollow>());
}

void ChangeCameraNode::MissionStart() {
  MissionNode::MissionStart();
  if (SmoothFollow* camera = _camera.Get())
    camera->ChangeCameraByName(CameraName, false);
  else
    engine::Log::Error("ChangeCameraNode " + nodeName + " found no follow camera; the view stays", name());
  // Runs with or without a camera, so a missing one does not hold up the mission.
  Invoke("MissionComplete", 1);
}
