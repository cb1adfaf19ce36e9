/*
 * A view change enters at GarageCamera::TweenTo, which records the view and passes the serialized
 * pose list on to the static CameraState::TweenTo. That picks the pose for the view, and the
 * pose's own TweenTo does the work. The transforms held by a pose are markers: just their local
 * position and angles are read, and they are not moved here. Each change first kills what the
 * previous one left pending, then switches control off, starts the tweens and schedules the switch
 * back on.
 */
#include "menus/garage/GarageCamera.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"

void GarageCamera::CameraState::Reflect(engine::TypeInfo& t) {
  t.Field("state", &CameraState::state)
      .Field("allowCameraTouchRotation", &CameraState::allowCameraTouchRotation)
      .Field("allowCameraAutoRotation", &CameraState::allowCameraAutoRotation)
      .Field("cameraParentInfo", &CameraState::cameraParentInfo)
      .Field("cameraInfo", &CameraState::cameraInfo)
      .Field("allowFloorAutoRotation", &CameraState::allowFloorAutoRotation)
      .Field("floorInfo", &CameraState::floorInfo);
}

void GarageCamera::Reflect(engine::TypeInfo& t) {
  t.Field("targetState", &GarageCamera::targetState)
      .Field("cameraControl", &GarageCamera::cameraControl)
      .Field("autoRotationFloor", &GarageCamera::autoRotationFloor)
      .Field("cameraTweenDuration", &GarageCamera::cameraTweenDuration)
      .Field("cameraStateList", &GarageCamera::cameraStateList);
}

void GarageCamera::TweenTo(GarageState garageState) {
  targetState = garageState;
  CameraState::TweenTo(cameraStateList, garageState, cameraControl.Get(), autoRotationFloor.Get(), cameraTweenDuration);
}

// The first pose with a matching state wins, so a duplicate further down the list has no effect.
// With no match nothing is killed or switched off, and the camera stays as it is.
void GarageCamera::CameraState::TweenTo(const std::vector<CameraState>& list, GarageState targetState,
                                        CameraTouchCtrl* camera, AutoRotation* autoRotation, float tweenTime) {
  for (const CameraState& pose : list)
    if (pose.state == targetState) {
      pose.TweenTo(camera, autoRotation, tweenTime);
      return;
    }
}

void GarageCamera::CameraState::TweenTo(CameraTouchCtrl* camera, AutoRotation* floor, float tweenTime) const {
  if (!camera) return;
  engine::Transform* cam = camera->cameraTransform.Get();
  // The pending re-enables of an earlier change and the camera's own tweens stop; the rig's and the floor's
  // rotations are replaced by new tweens below.
  engine::Tween::Kill(camera);
  if (floor) engine::Tween::Kill(floor);
  if (cam) engine::Tween::Kill(cam);
  camera->ToggleCameraControl(false, false);
  if (floor) {
    floor->ToggleCameraControl(false);
    if (allowFloorAutoRotation) {
      // Held through a Ref and looked up again when the call fires, since the floor may be gone by
      // then. The delayed call is given the floor as its target so that the Kill above can cancel
      // it when the next change comes early.
      engine::Ref<AutoRotation> f(floor);
      engine::Tween::DelayedCall(
          tweenTime,
          [f] {
            if (AutoRotation* a = f.Get()) a->ToggleCameraControl(true);
          },
          true)
          ->SetTarget(floor);
    }
    if (floorInfo)
      engine::TransformTween::LocalRotate(floor->gameObject()->transform(), floorInfo->localEulerAngles(), tweenTime);
  }
  if (cameraParentInfo)
    engine::TransformTween::LocalRotate(camera->gameObject()->transform(), cameraParentInfo->localEulerAngles(),
                                        tweenTime);
  if (cam && cameraInfo) {
    engine::TransformTween::LocalMove(cam, cameraInfo->localPosition(), tweenTime);
    engine::TransformTween::LocalRotate(cam, cameraInfo->localEulerAngles(), tweenTime);
  }
  // A pose that allows neither kind of rotation schedules no call, so control stays off after the
  // tween as well.
  if (allowCameraTouchRotation || allowCameraAutoRotation) {
    engine::Ref<CameraTouchCtrl> c(camera);
    // Copied into locals so that the delayed call does not depend on this pose still being at the
    // same place in its list when it runs.
    const bool touch = allowCameraTouchRotation, autoRot = allowCameraAutoRotation;
    engine::Tween::DelayedCall(
        tweenTime,
        [c, touch, autoRot] {
          if (CameraTouchCtrl* r = c.Get()) r->ToggleCameraControl(touch, autoRot);
        },
        true)
        ->SetTarget(camera);
  }
}
