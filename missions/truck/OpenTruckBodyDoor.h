#pragma once
// Opens or closes the truck body's door or the plane's door (named tweens); the plane door also gets a camera view
// for a few seconds.
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/camera/SmoothFollow.h"

class OpenTruckBodyDoor : public MissionNode {
  ENGINE_TYPE(OpenTruckBodyDoor, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool isTruck = true;
  bool isPlane = false;
  bool isOpen = true;
  std::string cameraName = "Cam2";
  engine::Ref<SmoothFollow> scamera;
  engine::Ref<engine::Transform> nowTarget;

  void GetExData() override;
  void MissionStart() override;
  void DoFunction();
  void ChangeCamera();
  void ResetCameraChange();
};
