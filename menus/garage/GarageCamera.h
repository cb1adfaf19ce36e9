#pragma once
// One camera pose per garage view; a view change tweens the orbit rig, the camera and the turntable floor to the
// view's pose, with touch orbiting and auto rotation off until the tween time has passed.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "menus/garage/GarageState.h"
#include "vehicles/camera/AutoRotation.h"
#include "vehicles/camera/CameraTouchCtrl.h"

class GarageCamera : public engine::Behaviour {
  ENGINE_TYPE(GarageCamera, engine::Behaviour)
 public:
  struct CameraState {
    ENGINE_RECORD(CameraState)
    static void Reflect(engine::TypeInfo& t);

    GarageState state = GarageState::Overview;
    bool allowCameraTouchRotation = true;
    bool allowCameraAutoRotation = true;
    engine::Ref<engine::Transform> cameraParentInfo;
    engine::Ref<engine::Transform> cameraInfo;
    bool allowFloorAutoRotation = true;
    engine::Ref<engine::Transform> floorInfo;
    bool operator==(const CameraState&) const = default;

    static void TweenTo(const std::vector<CameraState>& list, GarageState targetState, CameraTouchCtrl* camera,
                        AutoRotation* autoRotation, float tweenTime);
    void TweenTo(CameraTouchCtrl* camera, AutoRotation* floorAutoRotation, float tweenTime) const;
  };
  static void Reflect(engine::TypeInfo& t);

  GarageState targetState = GarageState::Overview;
  engine::Ref<CameraTouchCtrl> cameraControl;
  engine::Ref<AutoRotation> autoRotationFloor;
  float cameraTweenDuration = 0.5f;
  std::vector<CameraState> cameraStateList;

  void TweenTo(GarageState garageState);
};
