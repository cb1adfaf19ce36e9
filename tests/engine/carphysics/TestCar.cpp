/*
 * Builds the ground and the car that the car tests share. The ground is a static box; the car is
 * one rigid body whose box and four wheels are child objects, wired to its controller by
 * reference. The controller is added before the wheels because its wheel slots are filled while
 * they are created.
 */
#include "tests/engine/carphysics/TestCar.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine::testing {

// A box 1 m thick centred at y = -0.5, so its top is exactly y = 0.
GameObject* MakeGround(float size) {
  GameObject* g = GameObject::Create("Ground");
  g->transform()->SetPosition(Vector3(0, -0.5f, 0));
  g->AddComponent<BoxCollider>()->SetSize(Vector3(size, 1, size));
  return g;
}

CarPhysicsController* MakeCar(const std::string& name, const Vector3& position, float heading) {
  GameObject* car = GameObject::Create(name);
  car->transform()->SetPosition(position);
  car->transform()->SetEulerAngles(Vector3(0, heading, 0));
  auto* rb = car->AddComponent<Rigidbody>();
  rb->SetMass(1200);
  GameObject* body = GameObject::Create("Body");
  body->transform()->SetParent(car->transform(), false);
  body->transform()->SetLocalPosition(Vector3(0, 0.8f, 0));
  body->AddComponent<BoxCollider>()->SetSize(Vector3(1.8f, 0.6f, 4.0f));
  // Puts the mass below the box's centre at 0.8, which makes the car less ready to roll over in
  // turns.
  rb->SetCenterOfMass(Vector3(0, 0.45f, 0));
  auto* controller = car->AddComponent<CarPhysicsController>();
  const char* names[4] = {"FL", "FR", "RL", "RR"};
  Ref<WheelCollider>* slots[4] = {&controller->FrontLeftWheelCollider, &controller->FrontRightWheelCollider,
                                  &controller->RearLeftWheelCollider, &controller->RearRightWheelCollider};
  // Even indices are left and the first two are front, matching the order of names and slots. The
  // offsets of 1.3 must agree with kWheelbase and kRearAxleToCenter, from which tests work out
  // expected radii.
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(names[i]);
    w->transform()->SetParent(car->transform(), false);
    w->transform()->SetLocalPosition(Vector3(i % 2 == 0 ? -0.8f : 0.8f, 0.6f, i < 2 ? 1.3f : -1.3f));
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->SetRadius(0.35f);
    wheel->SetSuspensionDistance(0.2f);
    *slots[i] = Ref<WheelCollider>(wheel);
  }
  // The player's axes read nothing unless a test says otherwise.
  controller->axisReader = [](std::string_view) { return 0.0f; };
  return controller;
}

}  // namespace engine::testing
