#pragma once
// Cuts the follow camera to a named preset and completes a second later.
#include <string>

#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/camera/SmoothFollow.h"

class ChangeCameraNode : public MissionNode {
  ENGINE_TYPE(ChangeCameraNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string CameraName = "CarBack";
  engine::Ref<SmoothFollow> _camera;
  void MissionInit() override;
  void MissionStart() override;
};
