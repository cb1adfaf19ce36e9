#pragma once
// The step of a forklift level or career wave: bring `needBoxNumber` boxes of the area's colour into its area. The
// area is shown and armed while the step runs and may ride on a carrier (a flatbed or a plane); the forklift's
// auxiliary camera and the picture-in-picture view follow the step; it completes once the area holds enough
// boxes, none is on the forks and (unless boxes are slotted in) the forks have left the area.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/nodes/MissionNode.h"

class ForkliftControl;

class ForkliftMissionNode : public MissionNode {
  ENGINE_TYPE(ForkliftMissionNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<ForkliftBoxArea> forkliftBoxArea;
  engine::Ref<engine::GameObject> view;
  int needBoxNumber = 2;
  bool isOnPlateBody = true;
  bool isOnPlane = false;
  bool isOnGround = false;
  bool dontDisplayAreaView = false;
  bool doOnce = true;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void ToggleView(bool flag);
  void SetParent();
  void SetVideo();
  void Update() override;

 private:
  // The rig whose cameras the step switches: the level's first forklift, else the one in control.
  static ForkliftControl* CameraRig();
  static bool CurrentIsForklift();
};
