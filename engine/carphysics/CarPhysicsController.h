#pragma once
// The car-physics component: turns throttle, brake and steering into engine speed, automatic gears (with reverse)
// and wheel torques on the vehicle's wheel colliders, and reports the speed (km/h), the engine speed and whether the
// engine runs. The player drives it through the axes "Vertical" (up: throttle, down: brake, then reverse when
// stopped), "Jump" (hand brake) and "Horizontal" (steering); with `AIController` set it drives from the inputs code
// writes (a negative throttle reverses). While `canControl` is off it takes no input and holds the hand brake.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

enum class WheelDrive { FWD, RWD, AWD };
ENGINE_ENUM(WheelDrive, FWD, RWD, AWD)

class CarPhysicsController : public Behaviour {
  ENGINE_TYPE(CarPhysicsController, Behaviour)
 public:
  static void Reflect(TypeInfo& t);
  CarPhysicsController();

  // Parts.
  Ref<WheelCollider> FrontLeftWheelCollider;
  Ref<WheelCollider> FrontRightWheelCollider;
  Ref<WheelCollider> RearLeftWheelCollider;
  Ref<WheelCollider> RearRightWheelCollider;
  Ref<engine::Rigidbody> rigid;  // the vehicle's body; the one on this object when not set
  Ref<Transform> COM;            // where the centre of mass goes, when set
  Ref<Transform> chassis;        // the model leaned by acceleration, when set
  WheelDrive wheelTypeChoise = WheelDrive::RWD;

  // Control.
  bool canControl = true;
  bool AIController = false;
  float gasInput = 0;        // -1..1; below 0 drives backwards (AI)
  float brakeInput = 0;      // 0..1
  float steerInput = 0;      // -1 (left)..1 (right)
  float handbrakeInput = 0;  // 0..1

  // Engine, gears and brakes.
  bool engineRunning = true;
  float engineTorque = 400;  // newton metres at the crank
  float minEngineRPM = 1000;
  float maxEngineRPM = 7000;
  std::vector<float> gearRatios{3.5f, 2.4f, 1.7f, 1.3f, 1.0f, 0.8f};
  float reverseGearRatio = 3.5f;
  float finalRatio = 3.4f;
  float gearShiftUpRPM = 6000;
  float gearShiftDownRPM = 2500;
  float brakeTorque = 3000;      // per wheel at full brake
  float handbrakeTorque = 5000;  // per rear wheel
  float maxspeed = 120;          // km/h
  float steerAngle = 40;         // the steering lock in use, degrees
  float defSteerAngle = 0;       // the authored lock; taken from steerAngle when left 0
  float chassisVerticalLean = 4;
  float chassisHorizontalLean = 4;

  // Read-outs (speed is written by some callers too, and recomputed every physics step).
  float speed = 0;  // km/h
  float engineRPM = 0;
  int currentGear = 0;  // 0-based forward gear
  int direction = 1;    // 1 forward, -1 reverse

  // Where the player's axes come from; the virtual input-axis manager by default.
  std::function<float(std::string_view)> axisReader;

  void KillOrStartEngine();

  // Read-outs for drivers written in code (the autopilot).
  engine::Rigidbody* Rigidbody();  // `rigid`, looked up on this object first when empty
  float forwardSpeed() const;      // m/s along the vehicle's own forward axis; negative backwards
  float wheelbase() const;         // metres between the left front and rear wheels; 0 without both
  float minTurnRadiu() const;      // at the authored lock; infinite with no lock

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  std::vector<WheelCollider*> Wheels() const;
  std::vector<WheelCollider*> DrivenWheels() const;
  float ReadAxis(std::string_view name) const;
  float Clean(float value, float lo, float hi, const char* what);

  Vector3 lastVelocity_;
  Vector3 localAcceleration_;
  bool reportedBadInput_ = false;
};

}  // namespace engine
