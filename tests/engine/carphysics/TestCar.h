#pragma once
// A four-wheeled car (1200 kg, 2.6 m wheelbase, 1.6 m track) on a flat ground, built in code.
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"

namespace engine::testing {

GameObject* MakeGround(float size = 2000.0f);
CarPhysicsController* MakeCar(const std::string& name, const Vector3& position, float heading = 0.0f);

constexpr float kWheelbase = 2.6f;
constexpr float kRearAxleToCenter = 1.3f;

}  // namespace engine::testing
