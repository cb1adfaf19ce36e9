/*
 * Tweens the main camera to targetPosition on enable, and can fill that same field from the
 * camera. Both directions use the local position, so a stored value only fits a camera under the
 * same parent.
 */
#include "menus/garage/ShowCarCameraInfo.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTween.h"

void ShowCarCameraInfo::Reflect(engine::TypeInfo& t) {
  t.Field("targetPosition", &ShowCarCameraInfo::targetPosition);
  t.Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
}

void ShowCarCameraInfo::OnEnable() {
  engine::Camera* camera = engine::Camera::main();
  // With no main camera, enabling the object does nothing.
  if (!camera) return;
  engine::TransformTween::LocalMove(camera->gameObject()->transform(), targetPosition, tweenTime);
}

void ShowCarCameraInfo::ReadTargetCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("No main camera to read", name());
    return;
  }
  targetPosition = camera->gameObject()->transform()->localPosition();
}
