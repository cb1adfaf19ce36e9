/*
 * Turns an object about the vertical axis according to its position relative to a target, normally
 * the main camera. Start resolves the target and Update recomputes the facing.
 */
#include "vehicles/camera/FaceToMainCamera.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"

void FaceToMainCamera::Reflect(engine::TypeInfo& t) {
  t.Field("requireMainCamera", &FaceToMainCamera::requireMainCamera);
  t.Field("target", &FaceToMainCamera::target);
  t.Field("direction", &FaceToMainCamera::direction);
}

void FaceToMainCamera::Start() {
  // If there is no main camera, a target assigned in the scene remains in use.
  if (requireMainCamera)
    if (engine::Camera* main = engine::Camera::main()) target = engine::Ref<engine::Transform>(main->transform());
  current = engine::Ref<engine::Transform>(transform());
}

void FaceToMainCamera::Update() {
  engine::Transform *t = target.Get(), *c = current.Get();
  if (!t || !c) return;
  engine::Vector3 d = c->position() - t->position();
  // Dropping the height difference keeps the object upright when the camera is above or below it.
  d.y = 0;
  targetForward = d * static_cast<float>(direction);
  // Straight above or below the camera the vector is zero and has no direction, so the last facing
  // is kept.
  if (targetForward.SqrMagnitude() > 0) c->SetForward(targetForward.Normalized());
}
