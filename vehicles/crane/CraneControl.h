#pragma once
// The crane on the crane truck: a turning body, an arm raised and lowered, an optional telescopic stretch and a hook
// on a cord, worked with four named axes. Every frame it keeps the cord between its limits, cleans and limits the
// input, drives the joints, makes the hook trail the cord end and runs the motor sound. Switching to crane work
// detaches the upper part from the truck's physics and unfolds the crane; switching back folds it again.
#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/accessories/Cargocontrol.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/MoveLocalItem.h"
#include "vehicles/joints/RotateLocalItem.h"

class DiscControl;

class CraneControl : public engine::Behaviour {
  ENGINE_TYPE(CraneControl, engine::Behaviour)
 public:
  using CallBack = std::function<void()>;
  static void Reflect(engine::TypeInfo& t);

  bool inOpenState = false;
  bool inSequenceAtion = false;  // authored: manual control suspended and the hook's sensors hidden
  bool canControl = true;
  bool inMoveingCrane = false;
  float controlInputMinOffset = 0.01f;
  float controlSingleInputMultiValue = 1.5f;
  engine::Ref<engine::AudioSource> moveSound;
  engine::Ref<RotateLocalItem> body;
  engine::Ref<RotateLocalItem> hander;
  engine::Ref<LineItem> stretchHander;
  engine::Ref<JointItemSequenceAction> openCraneSequenceAction, closeCraneSequenceAction;
  engine::Ref<DiscControl> disc;
  engine::Ref<engine::Transform> discArmConnectTarget;
  engine::Ref<engine::Transform> discArmConnectRoot;
  engine::Ref<MoveLocalItem> discCrodItem;  // its value is the cord's length below the anchor
  engine::Vector2 discCrodLimit;            // x current minimum, y current maximum cord length
  float discMinGroudOffset = 0.01f;
  float discCrodOpenMinLength = 1;
  engine::Vector3 discNowSmoothDampSpeed;
  float discSmoothDampDuration = 0.5f;
  engine::Vector3 cargoTargetRotation;
  float cargoTargetRotationY = 0;
  engine::Vector2 craneRotationInput;
  engine::Vector2 craneRotationInputScale{1, 1};
  engine::Vector2 craneRotationItemSpeed;
  engine::Vector2 handerStretchInput;
  engine::Vector2 handerStretchInputScale{1, 1};
  engine::Vector2 handerStretchItemSpeed;
  std::string bodyRotationAxisName = "CraneHorizontal";
  std::string armRotationAxisName = "CraneArmVertical";
  std::string armStretchAxisName = "CraneStretchVertical";
  std::string craneCordAxisName = "CraneCordVertical";
  engine::Vector3 shadowPosition;
  engine::Ref<engine::Transform> craneCameraTarget;
  engine::Ref<engine::Transform> craneRootItem;
  engine::Ref<engine::Transform> targetParent;
  engine::Vector3 craneItemLocalPosition, craneItemLocalRotaiton;
  engine::Ref<engine::Rigidbody> craneRigid;
  bool isRotateCargo = true;
  engine::Ref<Cargocontrol> loadedCargo;  // held at cargoTargetRotation while the cord moves
  float cargoHeight = 1.5f;
  CallBack changeControlFinishAction, openHandersFinishAction, closeHandersFinishAction;

  void ChangeControl(bool isCraneMode, CallBack callBack);
  bool IsCraneInProsess() const;
  bool IsCraneMoveing();
  void UpdateControl();
  void CaculateCordLengthLimit();
  void ClampSingleInput(engine::Vector2& sourceInput) const;
  void ResetJointItemActionSpeed();
  void ToggleMoveSound(bool playFlag);
  void DealCraneParent(bool openFlag);
  void OpenHanders(CallBack callBack);
  void CloseHanders(CallBack callBack);
  void OpenHanders() { OpenHanders(nullptr); }
  void CloseHanders() { CloseHanders(nullptr); }
  void OpenHandersFinish();
  void CloseHandersFinish();
  void ChangeControlFinish();

  void Awake() override;
  void Update() override;

 private:
  // The input dead zone of one pair.
  void DeadZone(engine::Vector2& input) const;
  bool firstUnfoldDone_ = false;
};
