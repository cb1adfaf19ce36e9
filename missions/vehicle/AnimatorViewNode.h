#pragma once
// A camera cut to a scene target: control is taken from the vehicle, the camera moves (or fades) to a preset and
// looks at a registered target or the node itself.
#include <string>

#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/camera/SmoothFollow.h"

class AnimatorViewNode : public MissionNode {
  ENGINE_TYPE(AnimatorViewNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string cameraViewName;
  int viewTargetId = 0;
  bool fadeToChange = false;
  bool withoutTween = false;
  bool useSelfAsTarget = false;
  engine::Ref<SmoothFollow> followCamera;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void ChangeViewTarget();
};
