/*
 * Glides the preview camera to targetPosition over half a second each time the view is enabled,
 * and can store the camera's present place as that target.
 */
#include "menus/modes/CraneModelShowCameraInfo.h"

#include "engine/object/Find.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "vehicles/camera/RawImageCamera.h"

void CraneModelShowCameraInfo::Reflect(engine::TypeInfo& t) {
  t.Field("targetPosition", &CraneModelShowCameraInfo::targetPosition).Field("camera", &CraneModelShowCameraInfo::camera);
  t.Method("ReadTargetCamera", &CraneModelShowCameraInfo::ReadTargetCamera);
}

void CraneModelShowCameraInfo::FindCamera() {
  if (auto* preview = engine::FindObjectOfType<RawImageCamera>()) camera = preview->camera;
}

void CraneModelShowCameraInfo::OnEnable() {
  // Looks the camera up here as well, so the move doesn't depend on Start having run.
  if (!camera) FindCamera();
  engine::Camera* cam = camera.Get();
  if (!cam) return;
  // Both tween callbacks check this Ref, as the camera may go away before the half second is over.
  engine::Ref<engine::Transform> moved(cam->transform());
  engine::Tween::To<engine::Vector3>(
      cam->transform(), [moved] { return moved ? moved->localPosition() : engine::Vector3{}; },
      [moved](engine::Vector3 v) {
        if (moved) moved->SetLocalPosition(v);
      },
      targetPosition, 0.5f);
}

void CraneModelShowCameraInfo::ReadTargetCamera() {
  // Reads the local position, the same space in which OnEnable moves the camera.
  if (camera) targetPosition = camera->transform()->localPosition();
}
