/*
 * Turns driver input into motor torque, brake torque and steering on the wheel colliders, once per
 * physics step. FixedUpdate measures the body's motion, takes the inputs from the axes or the AI
 * fields, chooses direction and gear, derives the engine speed from the driven wheels and then
 * writes to the wheels. Update uses the acceleration stored by that step to lean the chassis.
 * Awake prepares the centre of mass, the authored steering lock and the starting engine speed.
 */
#include "engine/carphysics/CarPhysicsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

void CarPhysicsController::Reflect(TypeInfo& t) {
  t.Field("FrontLeftWheelCollider", &CarPhysicsController::FrontLeftWheelCollider);
  t.Field("FrontRightWheelCollider", &CarPhysicsController::FrontRightWheelCollider);
  t.Field("RearLeftWheelCollider", &CarPhysicsController::RearLeftWheelCollider);
  t.Field("RearRightWheelCollider", &CarPhysicsController::RearRightWheelCollider);
  t.Field("rigid", &CarPhysicsController::rigid);
  t.Field("COM", &CarPhysicsController::COM);
  t.Field("chassis", &CarPhysicsController::chassis);
  t.Field("wheelTypeChoise", &CarPhysicsController::wheelTypeChoise);
  t.Field("canControl", &CarPhysicsController::canControl);
  t.Field("AIController", &CarPhysicsController::AIController);
  t.Field("gasInput", &CarPhysicsController::gasInput);
  t.Field("brakeInput", &CarPhysicsController::brakeInput);
  t.Field("steerInput", &CarPhysicsController::steerInput);
  t.Field("handbrakeInput", &CarPhysicsController::handbrakeInput);
  t.Field("engineRunning", &CarPhysicsController::engineRunning);
  t.Field("engineTorque", &CarPhysicsController::engineTorque);
  t.Field("minEngineRPM", &CarPhysicsController::minEngineRPM);
  t.Field("maxEngineRPM", &CarPhysicsController::maxEngineRPM);
  t.Field("gearRatios", &CarPhysicsController::gearRatios);
  t.Field("reverseGearRatio", &CarPhysicsController::reverseGearRatio);
  t.Field("finalRatio", &CarPhysicsController::finalRatio);
  t.Field("gearShiftUpRPM", &CarPhysicsController::gearShiftUpRPM);
  t.Field("gearShiftDownRPM", &CarPhysicsController::gearShiftDownRPM);
  t.Field("brakeTorque", &CarPhysicsController::brakeTorque);
  t.Field("handbrakeTorque", &CarPhysicsController::handbrakeTorque);
  t.Field("maxspeed", &CarPhysicsController::maxspeed);
  t.Field("steerAngle", &CarPhysicsController::steerAngle);
  t.Field("defSteerAngle", &CarPhysicsController::defSteerAngle);
  t.Field("chassisVerticalLean", &CarPhysicsController::chassisVerticalLean);
  t.Field("chassisHorizontalLean", &CarPhysicsController::chassisHorizontalLean);
  t.Field("speed", &CarPhysicsController::speed);
  t.Method("KillOrStartEngine", &CarPhysicsController::KillOrStartEngine);
}

// Player input passes through this callable, so code can substitute another source; an empty one
// reads as 0.
CarPhysicsController::CarPhysicsController()
    : axisReader([](std::string_view name) { return VirtualAxisManager::GetAxis(name); }) {}

// Only flips the flag. The next physics step cuts the drive and lets engineRPM fall towards 0, or
// rise again; brakes and steering keep working.
void CarPhysicsController::KillOrStartEngine() { engineRunning = !engineRunning; }

engine::Rigidbody* CarPhysicsController::Rigidbody() {
  if (!rigid) rigid = Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  return rigid.Get();
}

float CarPhysicsController::forwardSpeed() const {
  engine::Rigidbody* rb = rigid.Get();
  // A const method can't store the body it finds, so the lookup repeats until Rigidbody(), Awake
  // or FixedUpdate fills `rigid`.
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  if (!rb) return 0;
  return transform()->InverseTransformDirection(rb->velocity()).z;
}

float CarPhysicsController::wheelbase() const {
  const WheelCollider *front = FrontLeftWheelCollider.Get(), *rear = RearLeftWheelCollider.Get();
  if (!front || !rear) {
    Log::Error("CarPhysicsController on '" + gameObject()->name() +
                   "': the wheelbase needs both left wheel colliders (front and rear)",
               gameObject()->name());
    return 0;
  }
  return Vector3::Distance(front->transform()->position(), rear->transform()->position());
}

// The lock is authored in degrees like every other angle of the component.
float CarPhysicsController::minTurnRadiu() const {
  const float s = std::fabs(std::sin(defSteerAngle * Mathf::Deg2Rad));
  // The radius is that of the front wheel's path: a wheelbase of 2.5 m at a 30 degree lock gives
  // 2.5 / 0.5 = 5 m. It uses defSteerAngle, so changing steerAngle while driving does not alter
  // it.
  return s == 0 ? Mathf::Infinity : wheelbase() / s;
}

void CarPhysicsController::Awake() {
  if (!rigid) rigid = Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  // Saves the authored lock before other code changes steerAngle at run time.
  if (defSteerAngle == 0) defSteerAngle = steerAngle;
  // COM is placed in world space, so its position is converted to the body's local space.
  if (engine::Rigidbody* rb = rigid.Get(); rb && COM)
    rb->SetCenterOfMass(rb->transform()->InverseTransformPoint(COM->position()));
  // A running engine starts at idle speed instead of climbing from 0.
  engineRPM = engineRunning ? minEngineRPM : 0;
}

// Wheels that are not set are left out, so callers need no null checks.
std::vector<WheelCollider*> CarPhysicsController::Wheels() const {
  std::vector<WheelCollider*> out;
  for (const auto* w :
       {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider, &RearRightWheelCollider})
    if (WheelCollider* c = w->Get()) out.push_back(c);
  return out;
}

std::vector<WheelCollider*> CarPhysicsController::DrivenWheels() const {
  std::vector<WheelCollider*> out;
  // AWD differs from both RWD and FWD, so both flags come out true for it.
  bool front = wheelTypeChoise != WheelDrive::RWD, rear = wheelTypeChoise != WheelDrive::FWD;
  if (front)
    for (const auto* w : {&FrontLeftWheelCollider, &FrontRightWheelCollider})
      if (WheelCollider* c = w->Get()) out.push_back(c);
  if (rear)
    for (const auto* w : {&RearLeftWheelCollider, &RearRightWheelCollider})
      if (WheelCollider* c = w->Get()) out.push_back(c);
  return out;
}

float CarPhysicsController::ReadAxis(std::string_view name) const { return axisReader ? axisReader(name) : 0.0f; }

// Inputs come from code and other components: keep NaN out of the wheels, and say so once.
float CarPhysicsController::Clean(float value, float lo, float hi, const char* what) {
  if (!std::isfinite(value)) {
    // One flag serves all inputs: after the first bad value is logged, later ones become 0
    // silently, even from a different input.
    if (!reportedBadInput_)
      Log::Error(
          std::string("CarPhysicsController on '") + gameObject()->name() + "': " + what + " is not finite; using 0",
          gameObject()->name());
    reportedBadInput_ = true;
    return 0;
  }
  return std::clamp(value, lo, hi);
}

void CarPhysicsController::FixedUpdate() {
  engine::Rigidbody* rb = rigid.Get();
  if (!rb) {
    rb = GetComponent<engine::Rigidbody>();
    rigid = Ref<engine::Rigidbody>(rb);
    if (!rb) return;
  }
  float dt = Time::fixedDeltaTime();
  Vector3 velocity = rb->velocity();
  // Metres per second to km/h: 10 m/s gives 36. Sideways and vertical motion count too, unlike in
  // the signed forwardSpeed below, which stays in m/s.
  speed = velocity.Magnitude() * 3.6f;
  Transform* t = transform();
  float forwardSpeed = Vector3::Dot(velocity, t->forward());
  // Acceleration is the velocity change over the step, turned into the car's own axes for Update
  // to use. A zero step keeps the previous value.
  if (dt > 0) localAcceleration_ = t->InverseTransformDirection((velocity - lastVelocity_) / dt);
  lastVelocity_ = velocity;

  float throttle = 0, brake = 0, steer = 0, hand = 0;
  // Without control the other inputs stay 0, so the front wheels straighten and the direction is
  // kept, even with AIController set.
  if (!canControl) {
    hand = 1;
  } else if (AIController) {
    throttle = Clean(gasInput, -1, 1, "gasInput");
    brake = Clean(brakeInput, 0, 1, "brakeInput");
    steer = Clean(steerInput, -1, 1, "steerInput");
    hand = Clean(handbrakeInput, 0, 1, "handbrakeInput");
  } else {
    float v = Clean(ReadAxis("Vertical"), -1, 1, "the axis Vertical");
    // One axis is split in two: -0.4 gives throttle 0 and brake 0.4, so the player never has both
    // at once.
    throttle = std::max(v, 0.0f);
    brake = std::max(-v, 0.0f);
    hand = Clean(ReadAxis("Jump"), 0, 1, "the axis Jump");
    steer = Clean(ReadAxis("Horizontal"), -1, 1, "the axis Horizontal");
    // Written back so that readers of these fields see the player's inputs as well.
    gasInput = throttle;
    brakeInput = brake;
    steerInput = steer;
    handbrakeInput = hand;
  }

  // Which way the gearbox drives. The player's brake selects reverse once the car (nearly) stands; the AI's
  // negative throttle does at once.
  float drive, braking;
  if (AIController && canControl) {
    direction = throttle < 0 ? -1 : 1;
    drive = std::fabs(throttle);
    braking = brake;
  } else {
    // Below 1 m/s forwards, the brake input becomes drive in reverse: at 0.5 m/s with brake 1,
    // direction turns to -1, drive is 1 and braking 0. At 10 m/s the same input only brakes. The
    // next line mirrors this for throttle while reversing.
    if (direction > 0 && brake > 0.1f && forwardSpeed < 1.0f) direction = -1;
    if (direction < 0 && throttle > 0.1f && forwardSpeed > -1.0f) direction = 1;
    drive = direction > 0 ? throttle : brake;
    braking = direction > 0 ? brake : throttle;
  }
  if (!engineRunning) drive = 0;

  // Engine speed follows the driven wheels through the gearbox.
  std::vector<WheelCollider*> driven = DrivenWheels();
  float wheelRPM = 0;
  // Absolute values, so that reversing wheels also raise the engine speed.
  for (WheelCollider* w : driven) wheelRPM += std::fabs(w->rpm());
  if (!driven.empty()) wheelRPM /= static_cast<float>(driven.size());
  // An empty list would leave no gear to index, so it gets a single 1:1 gear.
  if (gearRatios.empty()) gearRatios.push_back(1.0f);
  // Both the gear and the list are public and may have changed since the last step; the index is
  // brought back into range before use.
  currentGear = std::clamp(currentGear, 0, static_cast<int>(gearRatios.size()) - 1);
  // Leaving reverse therefore starts in first gear.
  if (direction < 0) currentGear = 0;
  float ratio = direction > 0 ? gearRatios[static_cast<size_t>(currentGear)] : reverseGearRatio;
  // Idle speed is the base, so a standing car gives 1000 and not 0. With the defaults, 100 wheel
  // rpm in first gear gives 1000 + 100 x 3.5 x 3.4 = 2190.
  float geared = minEngineRPM + wheelRPM * ratio * finalRatio;
  if (direction > 0) {
    // At most one shift per step. At 430 wheel rpm first gear gives 6117, above 6000, so second is
    // taken and the speed recomputed as about 4509, well above the 2500 for shifting down. If the
    // two limits sat too close for the ratios, the gears would hunt.
    if (geared > gearShiftUpRPM && currentGear + 1 < static_cast<int>(gearRatios.size())) {
      ++currentGear;
    } else if (geared < gearShiftDownRPM && currentGear > 0) {
      --currentGear;
    }
    ratio = gearRatios[static_cast<size_t>(currentGear)];
    geared = minEngineRPM + wheelRPM * ratio * finalRatio;
  }
  float targetRPM = engineRunning ? std::min(geared, maxEngineRPM * 1.05f) : 0.0f;
  // Moves part of the way each step: with dt 0.02 the factor is 0.2, so 1000 heading for 2000
  // becomes 1200. The cap at 1 prevents overshoot on long steps.
  engineRPM = Mathf::Lerp(engineRPM, targetRPM, std::min(1.0f, 10.0f * dt));

  // Torque: none past the rev limit or the top speed.
  float axleTorque = engineTorque * ratio * finalRatio * drive;
  // The rev limit tests the unsmoothed value, so the lag of engineRPM does not delay it. The top
  // speed cuts torque only when moving in the driven direction; a car rolling backwards in a
  // forward gear can still pull itself to a stop.
  if (geared >= maxEngineRPM || (speed >= maxspeed && forwardSpeed * static_cast<float>(direction) > 0)) axleTorque = 0;
  // Torque is shared equally and signed by direction. At full throttle in first, 400 x 3.5 x 3.4 =
  // 4760, so two driven wheels get 2380 each, or -2380 in reverse at the default ratio.
  float perWheel =
      driven.empty() ? 0.0f : axleTorque / static_cast<float>(driven.size()) * static_cast<float>(direction);

  // steerAngle can be set from outside and does not pass through Clean; a non-finite lock steers
  // straight.
  float lock = std::isfinite(steerAngle) ? steerAngle : 0.0f;
  for (WheelCollider* w : Wheels()) {
    bool isDriven = std::find(driven.begin(), driven.end(), w) != driven.end();
    bool isRear = w == RearLeftWheelCollider.Get() || w == RearRightWheelCollider.Get();
    bool isFront = w == FrontLeftWheelCollider.Get() || w == FrontRightWheelCollider.Get();
    // Undriven wheels are set to 0 explicitly, so switching wheelTypeChoise while driving leaves
    // no old torque on them.
    w->SetMotorTorque(isDriven ? perWheel : 0.0f);
    // The brakes add up: a rear wheel with full brake and hand brake gets 3000 + 5000 = 8000, a
    // front wheel 3000.
    w->SetBrakeTorque(brakeTorque * braking + (isRear ? handbrakeTorque * hand : 0.0f));
    if (isFront) w->SetSteerAngle(steer * lock);
  }
}

void CarPhysicsController::Update() {
  Transform* c = chassis.Get();
  if (!c) return;
  // The body dips under braking, squats under throttle and leans out of turns.
  float pitch = std::clamp(localAcceleration_.z * chassisVerticalLean * 0.1f, -6.0f, 6.0f);
  // With the default lean, 5 m/s² gives 5 x 4 x 0.1 = 2 degrees, and the limit of 6 is reached at
  // 15 m/s², so a collision's spike can't tip the body far.
  float roll = std::clamp(localAcceleration_.x * chassisHorizontalLean * 0.1f, -6.0f, 6.0f);
  Quaternion target = Quaternion::Euler(-pitch, 0, roll);
  // Eases towards the target by a share of the remaining angle, 10% for a 0.02 s frame. The cap at
  // 1 makes a long frame land on the target.
  c->SetLocalRotation(Quaternion::Slerp(c->localRotation(), target, std::min(1.0f, 5.0f * Time::deltaTime())));
}

}  // namespace engine
