#pragma once
// The trailer part of the car-physics component: a body hitched to a towing vehicle by a joint on the trailer. Its
// wheels roll free while hitched and brake with the towing vehicle; unhitched (or with no towing vehicle) they hold
// it still.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

class CarPhysicsController;

class TruckTrailer : public Behaviour {
  ENGINE_TYPE(TruckTrailer, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  Ref<CarPhysicsController> carController;         // the towing vehicle
  Ref<Rigidbody> rigid;                            // the trailer's body; the one on this object when not set
  Ref<Joint> joint;                                // the hitch; the joint on this object when not set
  std::vector<Ref<WheelCollider>> wheelColliders;  // the trailer's wheels; those below this object when empty
  float brakeTorque = 3000;
  float parkingBrakeTorque = 5000;

  // Whether the hitch holds a towing body.
  bool IsHitched() const;
  // Takes the towing vehicle from the character joint's connected body; nothing changes without one.
  void SearchConnect();

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace engine
