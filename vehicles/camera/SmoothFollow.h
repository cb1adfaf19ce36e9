#pragma once
// The play scene's follow camera rig. It follows one target and frames it through named presets that vehicles,
// mission nodes and trigger volumes switch by name. The rig lives on an object tagged "MorvaCamera" with a child
// "AnchorPoint" (the camera sits below it), a child "TouchRotate" (the touch-orbit pivot with `touchCamera`) and the
// object of the ordinary view (`nunRotate`); exactly one of the last two is active, by the preset's `useRotate`.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Event.h"
#include "vehicles/camera/SmoothFollowData.h"

enum class SmoothFollowUpdateType { PerFrame = 0, LateFrame = 1, PhysicsStep = 2 };
ENGINE_ENUM(SmoothFollowUpdateType, PerFrame, LateFrame, PhysicsStep)

class SmoothFollow : public engine::Behaviour {
  ENGINE_TYPE(SmoothFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using SmoothFollowEvent = engine::Event<engine::Transform*, const SmoothFollowData&>;

  SmoothFollowUpdateType updateType = SmoothFollowUpdateType::PerFrame;
  engine::Ref<engine::Transform> target;
  SmoothFollowData nowFollowData;  // the current preset (authored with the initial view)
  engine::Vector3 crossWallOffset;
  std::vector<SmoothFollowData> cameraList;
  engine::Vector3 wantAngle;
  engine::Vector3 wantPosition;
  float jumpangleOffset = 0;
  engine::Ref<engine::Transform> AnchorPoint;
  std::optional<SmoothFollowData> sfdsave;  // waiting for the fade switch
  bool fixPosition = true;
  engine::Vector3 oldSpeed;     // the target's position at the last frame
  engine::Vector3 targetSpeed;  // the target's measured world velocity
  engine::Ref<engine::Transform> nextTarget;
  float oldDistance = 0;
  float rayKeepTime = 0;
  SmoothFollowEvent OnChangeTarget;
  SmoothFollowEvent OnChangeCamera;
  engine::Ref<engine::Transform> touchRotate;
  engine::Ref<engine::GameObject> nunRotate;
  engine::Ref<engine::Camera> touchCamera;
  bool isShaking = false;

  // The preset in use (the list entry itself after an override of the current view).
  const SmoothFollowData& CurrentData() const;
  const std::string& NowCameraName() const { return CurrentData().name; }

  void ChangeCameraByName(const std::string& getCameraName, bool smooth);
  void ChangeCameraByNameWithFade(const std::string& getCameraName, float ftime, float keeptime);
  // A copy of the first preset of that name, or none.
  std::optional<SmoothFollowData> ReturnCamera(const std::string& getCameraName) const;
  void OverrideCamera(const SmoothFollowData& cdata);
  void FreashCameraData(const std::string& getCameraName, const SmoothFollowData& newData);
  void ChangeTargetNow(engine::Transform* newTarget);
  void ChangeTargetAtNext(engine::Transform* newTarget) { nextTarget = engine::Ref<engine::Transform>(newTarget); }
  // One step of the rig; true snaps.
  void UpdateCamera(bool ignoreTimedeltaTime);
  void ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping);
  void FadeChange() {}
  void FadeChange2();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  SmoothFollowData& Current();
  void Select(const SmoothFollowData* data, bool smooth);
  void FollowPosition(engine::Transform* rig, engine::Transform* t, const engine::Vector3& p, float dt);
  float StepTime() const;

  int aliasIndex_ = -1;  // >= 0 while the current preset is that list entry itself
  bool inFixedStep_ = false;
};
