/*
 * Turns four axis readings into joint motion and keeps the hook at the cord end. Update refreshes
 * the cord limits, lets UpdateControl filter the input and set each joint's speed and direction,
 * then pulls the hook along. Two flags steer this: canControl keeps the hook following, and
 * inOpenState must also be set before input counts. ChangeControl starts the unfold or fold
 * sequence when the state differs; the sequence's end calls the matching finish method, which sets
 * the flags and runs the stored callback. The upper part leaves its parent as unfolding starts and
 * returns as folding starts.
 */
#include "vehicles/crane/CraneControl.h"

#include <cmath>
#include <limits>

#include "core/hub/TimeManager.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/crane/DiscControl.h"

using engine::Vector2;
using engine::Vector3;

void CraneControl::Reflect(engine::TypeInfo& t) {
  t.Field("inOpenState", &CraneControl::inOpenState);
  t.Field("inSequenceAtion", &CraneControl::inSequenceAtion);
  t.Field("canControl", &CraneControl::canControl);
  t.Field("inMoveingCrane", &CraneControl::inMoveingCrane);
  t.Field("controlInputMinOffset", &CraneControl::controlInputMinOffset);
  t.Field("controlSingleInputMultiValue", &CraneControl::controlSingleInputMultiValue);
  t.Field("moveSound", &CraneControl::moveSound);
  t.Field("body", &CraneControl::body);
  t.Field("hander", &CraneControl::hander);
  t.Field("stretchHander", &CraneControl::stretchHander);
  t.Field("openCraneSequenceAction", &CraneControl::openCraneSequenceAction);
  t.Field("closeCraneSequenceAction", &CraneControl::closeCraneSequenceAction);
  t.Field("disc", &CraneControl::disc);
  t.Field("discArmConnectTarget", &CraneControl::discArmConnectTarget);
  t.Field("discArmConnectRoot", &CraneControl::discArmConnectRoot);
  t.Field("discCrodItem", &CraneControl::discCrodItem);
  t.Field("discCrodLimit", &CraneControl::discCrodLimit);
  t.Field("discMinGroudOffset", &CraneControl::discMinGroudOffset);
  t.Field("discCrodOpenMinLength", &CraneControl::discCrodOpenMinLength);
  t.Field("discSmoothDampDuration", &CraneControl::discSmoothDampDuration);
  t.Field("cargoTargetRotation", &CraneControl::cargoTargetRotation);
  t.Field("cargoTargetRotationY", &CraneControl::cargoTargetRotationY);
  t.Field("craneRotationInputScale", &CraneControl::craneRotationInputScale);
  t.Field("craneRotationItemSpeed", &CraneControl::craneRotationItemSpeed);
  t.Field("handerStretchInputScale", &CraneControl::handerStretchInputScale);
  t.Field("handerStretchItemSpeed", &CraneControl::handerStretchItemSpeed);
  t.Field("bodyRotationAxisName", &CraneControl::bodyRotationAxisName);
  t.Field("armRotationAxisName", &CraneControl::armRotationAxisName);
  t.Field("armStretchAxisName", &CraneControl::armStretchAxisName);
  t.Field("craneCordAxisName", &CraneControl::craneCordAxisName);
  t.Field("shadowPosition", &CraneControl::shadowPosition);
  t.Field("craneCameraTarget", &CraneControl::craneCameraTarget);
  t.Field("craneRootItem", &CraneControl::craneRootItem);
  t.Field("isRotateCargo", &CraneControl::isRotateCargo);
  t.Field("loadedCargo", &CraneControl::loadedCargo);
  t.Field("cargoHeight", &CraneControl::cargoHeight);
  // The cast picks the overload without arguments, as the name alone is ambiguous between the two.
  t.Method("OpenHanders", static_cast<void (CraneControl::*)()>(&CraneControl::OpenHanders));
  t.Method("CloseHanders", static_cast<void (CraneControl::*)()>(&CraneControl::CloseHanders));
  t.Method("OpenHandersFinish", &CraneControl::OpenHandersFinish);
  t.Method("CloseHandersFinish", &CraneControl::CloseHandersFinish);
  t.Method("ChangeControlFinish", &CraneControl::ChangeControlFinish);
  t.Method("ResetJointItemActionSpeed", &CraneControl::ResetJointItemActionSpeed);
}

namespace {
constexpr float kFar = std::numeric_limits<float>::max();

int SignOf(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The transform a joint drives (its own when none is authored).
engine::Transform* Driven(JointItem* joint) {
  if (!joint) return nullptr;
  return joint->itemRoot ? joint->itemRoot.Get() : joint->transform();
}

// The target lies at the largest float in the wanted direction, so the joint keeps going until a
// later call changes it. Direction 0 passes a target of 0 together with no direction.
void Jog(JointItem* joint, int direction) {
  if (joint) joint->SetActionDirection(direction, static_cast<float>(direction) * kFar);
}
}  // namespace

void CraneControl::Awake() {
  if (DiscControl* hook = disc.Get()) {
    // The back link lets the hook reach its crane. The cargo is cleared before the shadow is
    // refreshed, so the refresh sees an empty hook.
    hook->crane = engine::Ref<CraneControl>(this);
    hook->currentCargo = nullptr;
    hook->FreshDiscShadow();
  }
  ResetJointItemActionSpeed();
}

void CraneControl::Update() {
  if (canControl) {
    // While the crane unfolds or folds, canControl is on but inOpenState is off: input is ignored,
    // yet the hook below still follows the moving arm.
    if (inOpenState) {
      // Must run before UpdateControl, which compares the cord with these limits in the same
      // frame.
      CaculateCordLengthLimit();
      MoveLocalItem* cord = discCrodItem.Get();
      if (cord && cord->InActionState() && isRotateCargo)
        if (Cargocontrol* cargo = loadedCargo.Get())
          cargo->transform()->SetRotation(engine::Quaternion::Euler(cargoTargetRotation));
      if (!inSequenceAtion) UpdateControl();
    }
    engine::Transform* anchor = discArmConnectRoot.Get();
    if (anchor && discArmConnectTarget) anchor->SetPosition(discArmConnectTarget->position());
    if (DiscControl* hook = disc.Get()) {
      if (anchor) hook->transform()->SetRotation(anchor->rotation());
      // The hook eases towards the cord end instead of jumping there. discNowSmoothDampSpeed
      // carries the velocity from frame to frame and must not be reset in between, or the motion
      // would stutter.
      if (engine::Transform* end = Driven(discCrodItem.Get()))
        hook->transform()->SetPosition(Vector3::SmoothDamp(hook->transform()->position(), end->position(),
                                                           discNowSmoothDampSpeed, discSmoothDampDuration,
                                                           engine::Mathf::Infinity, engine::Time::deltaTime()));
    }
  }
  inMoveingCrane = IsCraneMoveing();
  // A time scale below 0.1, as in a pause, silences the motor even if a joint still counts as
  // moving.
  if (VehicleLevel* level = VehicleLevel::Current())
    ToggleMoveSound(level->LevelRunning() && TimeManager::scale() >= 0.1f && inMoveingCrane);
}

void CraneControl::CaculateCordLengthLimit() {
  const DiscControl* hook = disc.Get();
  const CargoBox* cargo = hook ? hook->currentCargo.Get() : nullptr;
  const float tip = discArmConnectTarget ? discArmConnectTarget->position().y : 0;
  // World height 0 is taken as the ground. With the tip at 12, an offset of 0.01 and a cargo 2.5
  // high, the cord may be at most 9.49 long.
  discCrodLimit.y = tip - discMinGroudOffset - (cargo ? cargo->height() : 0);
  if (cargo) {
    const float arm = hander ? hander->GetCurrentValue() : 0;
    // A steeper arm needs a longer cord to keep a long cargo clear of it. At 45 degrees, with a
    // cargo 6 long and an opening minimum of 1, the minimum is 1 * (3 + 1) = 4.
    discCrodLimit.x = std::tan(arm * engine::Mathf::Deg2Rad) * (cargo->length() / 2 + discCrodOpenMinLength);
  } else {
    discCrodLimit.x = discCrodOpenMinLength;
  }
}

void CraneControl::DeadZone(Vector2& input) const {
  if (std::fabs(input.x) < controlInputMinOffset) input.x = 0;
  if (std::fabs(input.y) < controlInputMinOffset) input.y = 0;
}

// Drops the weaker axis when the other is clearly stronger, so a slightly slanted push moves one
// joint. With the factor 1.5, (0.9, 0.5) becomes (0.9, 0) because 0.9 exceeds 0.75, while (0.6,
// 0.5) keeps both.
void CraneControl::ClampSingleInput(Vector2& sourceInput) const {
  if (std::fabs(sourceInput.x) > std::fabs(sourceInput.y) * controlSingleInputMultiValue) sourceInput.y = 0;
  if (std::fabs(sourceInput.y) > std::fabs(sourceInput.x) * controlSingleInputMultiValue) sourceInput.x = 0;
}

void CraneControl::UpdateControl() {
  using engine::VirtualAxisManager;
  craneRotationInput = {VirtualAxisManager::GetAxis(bodyRotationAxisName) * craneRotationInputScale.x,
                        VirtualAxisManager::GetAxis(armRotationAxisName) * craneRotationInputScale.y};
  handerStretchInput.x = VirtualAxisManager::GetAxis(armStretchAxisName) * handerStretchInputScale.x;
  // A positive cord axis shortens the cord; without a cord axis the last cord input stays.
  if (!craneCordAxisName.empty())
    handerStretchInput.y = -VirtualAxisManager::GetAxis(craneCordAxisName) * handerStretchInputScale.y;
  // The dead zone applies to scaled values: with a scale of 0.5 and the threshold 0.01, a reading
  // of 0.015 becomes 0.0075 and counts as no input.
  DeadZone(craneRotationInput);
  DeadZone(handerStretchInput);
  ClampSingleInput(craneRotationInput);
  ClampSingleInput(handerStretchInput);

  // The hook's plates first, then those of the cargo it carries.
  DiscControl* hook = disc.Get();
  if (hook) {
    // The same two input vectors pass through each group in turn, so a group works on what the
    // earlier ones left. This has to come before the joints read them.
    for (const auto& group : hook->triggerCombos)
      if (CraneLimitTriggerCombos* g = group.Get()) {
        g->ClampBodyRotationInput(craneRotationInput);
        g->ClampStretchInput(handerStretchInput);
      }
    if (CargoBox* cargo = hook->currentCargo.Get())
      if (CraneLimitTriggerCombos* g = cargo->triggerCombos.Get()) {
        g->ClampBodyRotationInput(craneRotationInput);
        g->ClampStretchInput(handerStretchInput);
      }
  }

  MoveLocalItem* cord = discCrodItem.Get();
  if (RotateLocalItem* b = body.Get()) {
    // Size and sign are split: an input of -0.5 with an item speed of 30 gives speed 15 and
    // direction -1.
    b->actionSpeed = std::fabs(craneRotationInput.x * craneRotationItemSpeed.x);
    Jog(b, SignOf(craneRotationInput.x));
  }
  if (RotateLocalItem* arm = hander.Get()) {
    const int direction = SignOf(craneRotationInput.y);
    arm->actionSpeed = std::fabs(craneRotationInput.y * craneRotationItemSpeed.y);
    // An arm move that would leave the cord outside its limits first puts the cord back and waits a frame.
    bool held = false;
    // Lowering the arm angle is checked against the maximum length and raising it against the
    // minimum, since those are the limits each move tightens.
    if (cord && direction < 0 && cord->GetCurrentValue() > discCrodLimit.y) {
      cord->SetTargetValue(discCrodLimit.y, true);
      held = true;
    } else if (cord && direction > 0 && cord->GetCurrentValue() < discCrodLimit.x) {
      cord->SetTargetValue(discCrodLimit.x, true);
      held = true;
    }
    Jog(arm, held ? 0 : direction);
  }
  if (LineItem* stretch = stretchHander.Get()) {
    stretch->actionSpeed = std::fabs(handerStretchInput.x * handerStretchItemSpeed.x);
    Jog(stretch, SignOf(handerStretchInput.x));
  }
  if (cord) {
    const int direction = SignOf(handerStretchInput.y);
    cord->actionSpeed = std::fabs(handerStretchInput.y * handerStretchItemSpeed.y);
    // Only movement further out of range is stopped. With a maximum of 9.49, a cord at 9.8 that is
    // asked to lengthen is set to 9.49 and halted, but asked to shorten it just runs.
    if (direction > 0 && cord->GetCurrentValue() > discCrodLimit.y) {
      cord->SetTargetValue(discCrodLimit.y, true);
      Jog(cord, 0);
    } else if (direction < 0 && cord->GetCurrentValue() < discCrodLimit.x) {
      cord->SetTargetValue(discCrodLimit.x, true);
      Jog(cord, 0);
    } else {
      Jog(cord, direction);
    }
  }
}

void CraneControl::ChangeControl(bool isCraneMode, CallBack callBack) {
  // Cargo is let go before any switch, even when the crane is already in the requested state.
  if (DiscControl* hook = disc.Get(); hook && hook->currentCargo) hook->ForceUnLoad();
  changeControlFinishAction = callBack;
  if (isCraneMode != inOpenState) {
    // The sequence may outlast this object, so the callback holds a Ref and checks it instead of
    // capturing a raw pointer.
    engine::Ref<CraneControl> self(this);
    auto finish = [self] {
      if (CraneControl* c = self.Get()) c->ChangeControlFinish();
    };
    if (isCraneMode)
      OpenHanders(finish);
    else
      CloseHanders(finish);
    return;
  }
  // No sequence is needed here, so the caller gets its callback before this method returns.
  canControl = isCraneMode;
  if (callBack) callBack();
}

bool CraneControl::IsCraneInProsess() const {
  const JointItemSequenceAction* open = openCraneSequenceAction.Get();
  const JointItemSequenceAction* close = closeCraneSequenceAction.Get();
  return (open && open->inSequenceActionState) || (close && close->inSequenceActionState);
}

bool CraneControl::IsCraneMoveing() {
  auto moving = [](const JointItem* j) { return j && j->InActionState(); };
  inMoveingCrane = IsCraneInProsess() || moving(body.Get()) || moving(hander.Get()) || moving(stretchHander.Get()) ||
                   moving(discCrodItem.Get());
  return inMoveingCrane;
}

// UpdateControl scales these speeds by the input and leaves them at 0 when a stick is idle. The
// unfold and fold sequences therefore restore the full speeds first.
void CraneControl::ResetJointItemActionSpeed() {
  if (RotateLocalItem* b = body.Get()) b->actionSpeed = craneRotationItemSpeed.x;
  if (RotateLocalItem* a = hander.Get()) a->actionSpeed = craneRotationItemSpeed.y;
  if (LineItem* s = stretchHander.Get()) s->actionSpeed = handerStretchItemSpeed.x;
  if (MoveLocalItem* c = discCrodItem.Get()) c->actionSpeed = handerStretchItemSpeed.y;
}

void CraneControl::ToggleMoveSound(bool playFlag) {
  engine::AudioSource* sound = moveSound.Get();
  if (!sound) return;
  // Update calls this every frame, so the playing state is tested to keep the sound from
  // restarting each time.
  if (playFlag && !sound->isPlaying())
    sound->Play();
  else if (!playFlag && sound->isPlaying())
    sound->Stop();
}

void CraneControl::DealCraneParent(bool openFlag) {
  engine::Transform* upper = craneRootItem.Get();
  if (openFlag) {
    if (auto* car = GetComponentInParent<engine::CarPhysicsController>()) {
      car->canControl = false;
      car->speed = 0;
    }
    if (auto* truck = GetComponentInParent<engine::Rigidbody>()) truck->SetVelocity(Vector3::Zero());
    if (!upper) return;
    // Parent and pose are recorded once. Another call while the part is detached would otherwise
    // store a null parent, and folding could not put it back.
    if (!firstUnfoldDone_) {
      firstUnfoldDone_ = true;
      targetParent = engine::Ref<engine::Transform>(upper->parent());
      craneItemLocalPosition = upper->localPosition();
      craneItemLocalRotaiton = upper->localEulerAngles();
    }
    // Once detached, the part has its own body, frozen on all axes and without gravity, so it
    // stays where the truck stopped.
    if (!craneRigid) {
      auto* rigid = upper->gameObject()->AddComponent<engine::Rigidbody>();
      rigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
      rigid->SetUseGravity(false);
      craneRigid = engine::Ref<engine::Rigidbody>(rigid);
    }
    upper->SetParent(nullptr, true);
    return;
  }
  if (engine::Rigidbody* rigid = craneRigid.Get()) engine::Destroy(rigid);
  craneRigid = nullptr;
  if (!upper) return;
  // Folding relies on the values recorded by the first unfold. The local pose is set after the
  // parent, as it is relative to it.
  upper->SetParent(targetParent.Get(), true);
  upper->SetLocalPosition(craneItemLocalPosition);
  upper->SetLocalEulerAngles(craneItemLocalRotaiton);
}

void CraneControl::OpenHanders(CallBack callBack) {
  DealCraneParent(true);
  // Switched on before the sequence starts so that the hook follows the arm as it unfolds; input
  // waits for OpenHandersFinish.
  canControl = true;
  openHandersFinishAction = std::move(callBack);
  ResetJointItemActionSpeed();
  engine::Ref<CraneControl> self(this);
  if (JointItemSequenceAction* open = openCraneSequenceAction.Get())
    open->BeginSequenceAction([self] {
      if (CraneControl* c = self.Get()) c->OpenHandersFinish();
    });
  if (DiscControl* hook = disc.Get()) hook->ClearAllTriggerCombos();
}

void CraneControl::OpenHandersFinish() {
  inOpenState = true;
  if (DiscControl* hook = disc.Get()) hook->FreshDiscShadow();
  // The member is emptied before the call, so an action that starts a new unfold can store its own
  // callback without losing it afterwards.
  CallBack action = std::move(openHandersFinishAction);
  openHandersFinishAction = nullptr;
  if (action) action();
}

void CraneControl::CloseHanders(CallBack callBack) {
  DealCraneParent(false);
  closeHandersFinishAction = std::move(callBack);
  // Cleared at once to shut out input during folding, while canControl stays on until
  // CloseHandersFinish so that the hook keeps following.
  inOpenState = false;
  if (DiscControl* hook = disc.Get()) hook->FreshDiscShadow();
  ResetJointItemActionSpeed();
  engine::Ref<CraneControl> self(this);
  if (JointItemSequenceAction* close = closeCraneSequenceAction.Get())
    close->BeginSequenceAction([self] {
      if (CraneControl* c = self.Get()) c->CloseHandersFinish();
    });
}

void CraneControl::CloseHandersFinish() {
  canControl = false;
  if (!closeHandersFinishAction) return;  // without a callback the truck stays without driving control
  if (auto* car = GetComponentInParent<engine::CarPhysicsController>()) car->canControl = true;
  // Runs a copy, because the action may replace the member while it is still executing.
  CallBack action = closeHandersFinishAction;
  action();
}

void CraneControl::ChangeControlFinish() {
  if (changeControlFinishAction) {
    CallBack action = changeControlFinishAction;
    action();
  }
}
