/*
 * Moves a camera rig after a target according to a selected preset. Select installs a preset,
 * snaps the rig and informs listeners; UpdateCamera then runs from Update, LateUpdate or
 * FixedUpdate, depending on updateType. The rig itself takes the target's position and a damped
 * rotation, while its child AnchorPoint holds the distance and offset. The preset in use is either
 * the private copy nowFollowData or, after OverrideCamera, a live entry of cameraList, so code
 * here reads it through CurrentData.
 */
#include "vehicles/camera/SmoothFollow.h"

#include "core/scenes/FadeEffect.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TransformTween.h"

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

void SmoothFollow::Reflect(engine::TypeInfo& t) {
  t.Field("updateType", &SmoothFollow::updateType);
  t.Field("target", &SmoothFollow::target);
  t.Field("nowFollowData", &SmoothFollow::nowFollowData);
  t.Field("crossWallOffset", &SmoothFollow::crossWallOffset);
  t.Field("cameraList", &SmoothFollow::cameraList);
  t.Field("AnchorPoint", &SmoothFollow::AnchorPoint);
  t.Field("fixPosition", &SmoothFollow::fixPosition);
  t.Field("touchRotate", &SmoothFollow::touchRotate);
  t.Field("nunRotate", &SmoothFollow::nunRotate);
  t.Field("touchCamera", &SmoothFollow::touchCamera);
  t.Method("FadeChange", &SmoothFollow::FadeChange);
  t.Method("FadeChange2", &SmoothFollow::FadeChange2);
}

// A valid aliasIndex_ means the list entry itself is in use; -1 or an index outside the list falls
// back to the private copy.
const SmoothFollowData& SmoothFollow::CurrentData() const {
  if (aliasIndex_ >= 0 && aliasIndex_ < static_cast<int>(cameraList.size()))
    return cameraList[static_cast<size_t>(aliasIndex_)];
  return nowFollowData;
}

SmoothFollowData& SmoothFollow::Current() { return const_cast<SmoothFollowData&>(CurrentData()); }

// The result is a copy, so later changes to the list do not reach it. The first entry with the
// name wins.
std::optional<SmoothFollowData> SmoothFollow::ReturnCamera(const std::string& getCameraName) const {
  for (const auto& d : cameraList)
    if (d.name == getCameraName) return d;
  return std::nullopt;
}

void SmoothFollow::ChangeCameraByName(const std::string& getCameraName, bool smooth) {
  auto data = ReturnCamera(getCameraName);
  Select(data ? &*data : nullptr, smooth);
}

void SmoothFollow::ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime) {
  // The preset is looked up now and held until the fade ends. A second call before then replaces
  // it, so both pending switches select the newer one.
  sfdsave = ReturnCamera(getCameraName);
  FadeEffect::DoFade(ftime, gameObject(), "FadeChange", keeptime);
  // The switch happens on game time even when the fade was refused.
  Invoke("FadeChange2", ftime);
}

void SmoothFollow::FadeChange2() { Select(sfdsave ? &*sfdsave : nullptr, false); }

// Replaces the first preset of the same name and ignores names the list does not have. If that
// preset is in use, the rig is tied to the list entry, so the new values act from the next step
// without a snap.
void SmoothFollow::OverrideCamera(const SmoothFollowData& cdata) {
  for (size_t i = 0; i < cameraList.size(); ++i) {
    if (cameraList[i].name != cdata.name) continue;
    cameraList[i] = cdata;
    if (CurrentData().name == cdata.name) {
      aliasIndex_ = static_cast<int>(i);
      nowFollowData = cameraList[i];
    }
    return;
  }
}

// Unlike OverrideCamera this leaves aliasIndex_ alone, so a preset running as a private copy
// changes only when it is selected again.
void SmoothFollow::FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData) {
  for (auto& d : cameraList)
    if (d.name == getCameraName) d = newData;
}

void SmoothFollow::ChangeTargetNow(Transform* newTarget) {
  // The target changes without a snap, so a damped rig travels to the new one over the following
  // steps.
  target = engine::Ref<Transform>(newTarget);
  OnChangeTarget.Invoke(newTarget, CurrentData());
}

void SmoothFollow::Select(const SmoothFollowData* data, bool smooth) {
  if (!data) {
    engine::Log::Info("没有这个名字的摄像头.", gameObject()->name());
    return;
  }
  SmoothFollowData copy = *data;  // the argument may live in the list that the copy replaces
  // Selecting always ends the tie to a list entry, so drift added by later steps stays in the
  // private copy and the listed preset keeps its start values.
  aliasIndex_ = -1;
  nowFollowData = std::move(copy);
  oldDistance = nowFollowData.distance;
  if (!smooth) {
    // Snaps on the target it had; a target waiting for the next selection comes after.
    for (int i = 0; i < 3; ++i) UpdateCamera(true);
    // The smoothed state must begin at the snapped pose, or the next ordinary step would ease from
    // the pose of the previous view.
    wantAngle = transform()->eulerAngles();
    if (Transform* a = AnchorPoint.Get()) wantPosition = a->localPosition();
  }
  if (nextTarget) {
    target = nextTarget;
    nextTarget = nullptr;
  }
  if (engine::GameObject* n = nunRotate.Get()) n->SetActive(!nowFollowData.useRotate);
  Transform* pivot = touchRotate.Get();
  if (!pivot) pivot = transform()->Find("TouchRotate");
  if (pivot) pivot->gameObject()->SetActive(nowFollowData.useRotate);
  // In this mode rotateDiatance is used as the touch camera's field of view, not as a length.
  if (nowFollowData.useRotate)
    if (engine::Camera* c = touchCamera.Get()) c->fieldOfView = static_cast<float>(nowFollowData.rotateDiatance);
  if (engine::Camera* main = engine::Camera::main()) main->fieldOfView = static_cast<float>(nowFollowData.fieldOfView);
  if (Transform* t = target.Get())
    if (auto* car = t->gameObject()->GetComponent<engine::CarPhysicsController>()) {
      // The first-person view gets a quarter of the chassis lean used elsewhere, since a camera
      // inside the body would show it strongly.
      float lean = nowFollowData.isFristCamera ? 1.0f : 4.0f;
      car->chassisHorizontalLean = lean;
      car->chassisVerticalLean = lean;
    }
  OnChangeCamera.Invoke(target.Get(), nowFollowData);
}

float SmoothFollow::StepTime() const {
  // The flag lets one UpdateCamera serve both clocks: a physics step must advance by the fixed
  // interval, other calls by the frame time.
  return inFixedStep_ ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
}

void SmoothFollow::FollowPosition(Transform* rig, Transform* t, const Vector3& p, float dt) {
  const SmoothFollowData& d = CurrentData();
  if (!d.usePositionDamping) {
    rig->SetPosition(p);
    return;
  }
  // Trails the target in its own frame on damped axes, locked to it on the others.
  Vector3 local = t->InverseTransformPoint(rig->position());
  float* axes[3] = {&local.x, &local.y, &local.z};
  const float damp[3] = {d.positionDamping.x, d.positionDamping.y, d.positionDamping.z};
  // The offset is measured in the target's frame, so each axis can lag separately. With damping 5
  // and a step of 0.02, an offset of -2 shrinks to -1.8; damping 0 makes it zero at once.
  for (int i = 0; i < 3; ++i) *axes[i] = damp[i] == 0 ? 0.0f : Mathf::Lerp(*axes[i], 0.0f, damp[i] * dt);
  rig->SetPosition(t->TransformPoint(local));
}

// Runs one step in a fixed order: wanted rotation, jump tilt, anchor position, drift, then the
// rig's own pose. With snap set, the pose is taken directly from the target and the damping
// results are overwritten. Without a target nothing moves.
void SmoothFollow::UpdateCamera(bool snap) {
  Transform* t = target.Get();
  if (!t) return;
  Transform* rig = transform();
  SmoothFollowData& d = Current();
  const float dt = StepTime();
  const Vector3 targetAngles = t->eulerAngles();

  if (d.motionType == CameraMotionType::Axle3LerpMode) {
    const float damp[3] = {d.rotationVec3Damping.x, d.rotationVec3Damping.y, d.rotationVec3Damping.z};
    const float aim[3] = {targetAngles.x, targetAngles.y, targetAngles.z};
    const float offset[3] = {d.angleOffset.x, d.angleOffset.y, d.angleOffset.z};
    float* want[3] = {&wantAngle.x, &wantAngle.y, &wantAngle.z};
    // A damped axis follows the target's angle plus the offset, while an axis with zero damping
    // settles on the offset alone. LerpAngle takes the short way round, so 350 to 10 passes
    // through 0.
    for (int i = 0; i < 3; ++i)
      *want[i] = damp[i] != 0 ? Mathf::LerpAngle(*want[i], aim[i] + offset[i], damp[i] * dt)
                              : Mathf::LerpAngle(*want[i], offset[i], 3 * dt);
  }
  // Vertical speed becomes a pitch held within the preset's limits: a factor of -2 at speed 3
  // gives -6, which a range of -5 to 5 holds at -5.
  float tilt =
      d.useJumpRoateEffect ? Mathf::Clamp(d.jumpRotateValue * targetSpeed.y, d.jumpMinAngle, d.jumpMaxAngle) : 0.0f;
  jumpangleOffset = Mathf::Lerp(jumpangleOffset, tilt, 5 * dt);
  if (d.motionType == CameraMotionType::AxleSingleLerpMode) {
    engine::Quaternion aim = t->rotation() * engine::Quaternion::Euler(d.angleOffset);
    // The three axes turn together along one rotation here, which avoids the wrap at 360 that
    // separate angles have.
    wantAngle = engine::Quaternion::Lerp(engine::Quaternion::Euler(wantAngle), aim,
                                         Mathf::Clamp01(d.singleRotationDamping * dt))
                    .EulerAngles();
  }
  // The camera rests behind the target on local z: distance 6 with offset (0, 2, 0) gives (0, 2,
  // -6).
  const Vector3 rest = Vector3(0, 0, -d.distance) + d.positionOffset;
  wantPosition = Vector3::Lerp(wantPosition, rest, d.distanceDamping * dt);
  if (Transform* a = AnchorPoint.Get()) {
    a->SetLocalPosition(snap ? rest : wantPosition);
  } else {
    // A missing anchor is looked up here and first used on the next step.
    AnchorPoint = engine::Ref<Transform>(rig->Find("AnchorPoint"));
  }
  // Select runs several snap steps in a row, and drift added in them would move the shot before it
  // starts. The new offsets are used from the following step on.
  if (!snap) {
    if (d.useLineRotate) d.angleOffset = d.angleOffset + d.rotateSpeed * dt;
    if (d.useLineMove) d.positionOffset = d.positionOffset + d.lineMoveSpeed * dt;
  }
  if (snap) {
    // Smoothed values are set to their goals as well, so no leftover lag shows after the snap.
    wantAngle = targetAngles + d.angleOffset;
    wantPosition = rest;
    rig->SetRotation(engine::Quaternion::Euler(targetAngles + d.angleOffset));
    rig->SetPosition(t->position());
  } else {
    rig->SetRotation(engine::Quaternion::Euler(wantAngle + Vector3(jumpangleOffset, 0, 0)));
    FollowPosition(rig, t, t->position(), dt);
  }
  // Only the first-person view restores its field of view on each step; other views set it once,
  // in Select.
  if (d.isFristCamera)
    if (engine::Camera* main = engine::Camera::main(); main && main->fieldOfView != static_cast<float>(d.fieldOfView))
      main->fieldOfView = static_cast<float>(d.fieldOfView);
  // While the list entry is in use, the private copy is kept equal to it, drift included.
  if (aliasIndex_ >= 0) nowFollowData = d;
}

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping) {
  // A shake still running refuses a new one, so two tweens never move the same camera from here.
  if (isShaking || !CurrentData().useShake) return;
  Transform* a = AnchorPoint.Get();
  if (!a) a = transform()->Find("AnchorPoint");
  engine::Camera* cam = a ? a->gameObject()->GetComponentInChildren<engine::Camera>(true) : nullptr;
  if (!cam) return;
  engine::Ref<Transform> shaken(cam->transform());
  engine::Ref<SmoothFollow> self(this);
  isShaking = true;
  engine::Log::Info("Shake", gameObject()->name());
  engine::TransformTween::ShakePosition(cam->transform(), duration, strength, vibrato, randomness, snapping)
      ->OnComplete([shaken, self] {
        // The camera is put back at the anchor's origin, so its normal local position must be
        // zero; another offset would be lost after a shake.
        if (Transform* s = shaken.Get()) s->SetLocalPosition(Vector3::Zero());
        if (SmoothFollow* f = self.Get()) f->isShaking = false;
      });
}

void SmoothFollow::Awake() {
  if (!AnchorPoint) AnchorPoint = engine::Ref<Transform>(transform()->Find("AnchorPoint"));
  if (!touchRotate) touchRotate = engine::Ref<Transform>(transform()->Find("TouchRotate"));
  SmoothFollowData initial = nowFollowData;
  // The preset set in the scene goes through Select like any other, so the lens, the pivots and
  // the listeners are set up before the first frame.
  Select(&initial, false);
}

void SmoothFollow::Update() {
  Transform* t = target.Get();
  if (!t) return;
  if (updateType == SmoothFollowUpdateType::PerFrame) UpdateCamera(false);
  // Measured after the step, so a per-frame step tilts with the previous frame's velocity.
  const float dt = engine::Time::deltaTime();
  // With a zero time step the last speed is kept, which avoids a division by zero. oldSpeed holds
  // the previous position, not a speed.
  if (dt != 0) targetSpeed = (t->position() - oldSpeed) / dt;
  oldSpeed = t->position();
}

void SmoothFollow::LateUpdate() {
  Transform* t = target.Get();
  if (!t) return;
  if (updateType == SmoothFollowUpdateType::LateFrame) UpdateCamera(false);
  const SmoothFollowData& d = CurrentData();
  if (!d.useRotate) return;
  if (!touchRotate) {
    touchRotate = engine::Ref<Transform>(transform()->Find("TouchRotate"));
    return;
  }
  // The touch pivot takes only the target's position here; its rotation is left alone.
  touchRotate->SetPosition(t->position());
  if (engine::Camera* c = touchCamera.Get(); c && c->fieldOfView != static_cast<float>(d.rotateDiatance))
    c->fieldOfView = static_cast<float>(d.rotateDiatance);
}

void SmoothFollow::FixedUpdate() {
  if (updateType != SmoothFollowUpdateType::PhysicsStep || !target) return;
  // The flag is up only during this call, so a selection made from elsewhere still steps by frame
  // time.
  inFixedStep_ = true;
  UpdateCamera(false);
  inFixedStep_ = false;
}
