#pragma once
// A preset carried by a vehicle, a body or a door view target: it replaces the rig's preset of the same name.
#include <string>

#include "engine/object/Component.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/camera/SmoothFollowData.h"

class OverrideMorvaCamera : public engine::Behaviour {
  ENGINE_TYPE(OverrideMorvaCamera, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string cameraName;
  SmoothFollowData cameraData;

  void OverrideTargetData(SmoothFollow* nowCamera);
  // Authoring: takes the scene rig's current preset.
  void ReadNowCameraData();
};
