/*
 * Drives a physics car to a target point by writing its gas, brake and steering inputs every
 * frame. BeginMoveTargetPosition stores the target, conditions and callback and enables the
 * component; Update steers until the car is both close and slow enough; EndMoveAction releases the
 * inputs, disables the component and reports back. Distance is measured from the anchor, or from
 * this object if there is none, while the steering angle is measured from the car itself.
 */
#include "vehicles/ai/VehiclePositionAiControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

void VehiclePositionAiControl::Reflect(engine::TypeInfo& t) {
  t.Field("carTarget", &VehiclePositionAiControl::carTarget);
  t.Field("anchorPosition", &VehiclePositionAiControl::anchorPosition);
  t.Field("ignoreHeighDistance", &VehiclePositionAiControl::ignoreHeighDistance);
  t.Field("steerInputMoveSpeed", &VehiclePositionAiControl::steerInputMoveSpeed);
  t.Field("pointCondition", &VehiclePositionAiControl::pointCondition);
  t.Field("inTestMode", &VehiclePositionAiControl::inTestMode);
  t.Field("testPosition", &VehiclePositionAiControl::testPosition);
  t.Method("Init", &VehiclePositionAiControl::Init);
  t.Method("EndMoveAction", &VehiclePositionAiControl::EndMoveAction);
}

void VehiclePositionAiControl::BeginMoveTargetPosition(engine::Transform* target, const AiPointCondition& condition,
                                                       std::function<void()> callback) {
  inActionState = true;
  SetEnabled(true);
  targetPosition = engine::Ref<engine::Transform>(target);
  pointCondition = condition;
  moveActionFinishCallBack = std::move(callback);
  if (auto* car = carTarget.Get()) {
    car->AIController = true;
    // Clears inputs left over from before, so the car does not start out braking or accelerating
    // on old values.
    car->brakeInput = 0;
    car->canControl = true;
    car->gasInput = 0;
  }
}

// Disabling the component and reading `pointCondition` both come before the callback, because a
// callback that starts the next drive enables the component again and replaces the conditions. The
// body is stopped dead only if `brakeEnable` is set.
void VehiclePositionAiControl::EndMoveAction() {
  SetEnabled(false);
  if (auto* car = carTarget.Get()) {
    car->steerInput = 0;
    car->brakeInput = 0;
    car->gasInput = 0;
    car->canControl = false;
  }
  inActionState = false;
  if (pointCondition.brakeEnable)
    if (auto* car = carTarget.Get())
      if (auto* body = car->Rigidbody()) body->SetVelocity(engine::Vector3::Zero());
  // Taken before the call: the callback may start the next drive, which stores its own.
  auto callback = std::move(moveActionFinishCallBack);
  moveActionFinishCallBack = nullptr;
  if (callback) callback();
}

void VehiclePositionAiControl::Update() {
  if (inTestMode && testPosition) {
    // In test mode a running drive just follows the test target; otherwise one is started with the
    // current conditions and no callback.
    if (inActionState)
      targetPosition = testPosition;
    else
      BeginMoveTargetPosition(testPosition.Get(), pointCondition, nullptr);
  }
  engine::Transform* target = targetPosition.Get();
  engine::CarPhysicsController* car = carTarget.Get();
  if (!target || !car) return;
  engine::Transform* anchor = anchorPosition ? anchorPosition.Get() : transform();
  const AiPointCondition& c = pointCondition;

  currentDistanceVector = target->position() - anchor->position();
  if (ignoreHeighDistance) currentDistanceVector.y = 0;
  currentDistance = currentDistanceVector.Magnitude();

  currentDistanceInverseVector = car->transform()->InverseTransformPoint(target->position());
  // The angle of the target off the car's nose, in degrees: 0 is straight ahead, positive is to
  // the right, and values near 180 or -180 are behind. A target 1 m right and 1 m ahead gives 45.
  const float raw = std::atan2(currentDistanceInverseVector.x, currentDistanceInverseVector.z) * engine::Mathf::Rad2Deg;
  currentInitCaculateSteerAngle = raw;

  // With an offset of 90, a target at 150 is behind. Reversing then steers by 180 - 150 = 30, and
  // one at -150 by -30. Within `stopMaxDistance` the car does not reverse for it.
  const bool behind = raw > c.backwardMinAngleOffset || raw < -c.backwardMinAngleOffset;
  if (behind && c.backwardEnable && currentDistance > c.stopMaxDistance) {
    // In reverse the wheels turn towards the side the rear must swing to.
    currentCaculateSteerAngle = raw > c.backwardMinAngleOffset ? 180 - raw : -180 - raw;
    car->gasInput = -c.maxMotorInput;
  } else {
    currentCaculateSteerAngle = raw;
    car->gasInput = c.maxMotorInput;
  }

  const float lock = car->steerAngle;
  // Clamped to the lock and scaled to an input from -1 to 1: a wanted 60 degrees with a lock of 35
  // gives 1. The clamp needs a lock of zero or more, and zero would otherwise divide by zero.
  currentWantedSteerAngle = std::clamp(currentCaculateSteerAngle, -lock, lock);
  currentSteerInput = lock != 0 ? currentWantedSteerAngle / lock : 0;

  if (currentDistance < c.speedDownDistacne) {
    engine::Rigidbody* body = car->Rigidbody();
    const float speed = body ? body->velocity().Magnitude() : 0;
    // Brakes only while the car is faster than `actionMinSpeed`. Between `brakeDistacne` and
    // `speedDownDistacne` the brake input keeps its last value.
    if (currentDistance <= c.brakeDistacne) car->brakeInput = c.brakeEnable && speed > c.actionMinSpeed ? 1.0f : 0.0f;
    const float forward = car->forwardSpeed();
    const float localZ = currentDistanceInverseVector.z;
    // Eases off the throttle once the car is already moving towards the target fast enough.
    if ((forward > c.actionMinSpeed && localZ > 0) || (forward < -c.actionMinSpeed && localZ < 0)) car->gasInput = 0.1f;
    if (currentDistance <= c.stopMaxDistance && speed < c.stopMaxSpeed) {
      EndMoveAction();
      // The callback may already have started another drive, so the steering worked out for the
      // old target must not be written.
      return;
    }
  } else {
    car->brakeInput = 0;
  }
  // Limits how fast the steering input changes, so a sudden jump in the wanted angle does not snap
  // the wheels over.
  car->steerInput =
      engine::Mathf::MoveTowards(car->steerInput, currentSteerInput, steerInputMoveSpeed * engine::Time::deltaTime());
}
