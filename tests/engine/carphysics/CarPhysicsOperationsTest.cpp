// The five read-outs and the hitch search that drivers written in code use: each case on a fresh car.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/carphysics/TruckTrailer.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/carphysics/TestCar.h"

namespace engine::testing {
namespace {

// Adds nothing to the runtime fixture. The parameterized fixture below derives from it and so gets
// its Log() and object creation.
class CarOperations : public RuntimeFixture {};

// One row of the table. The name serves as test suffix and as failure text, while check holds the
// assertions and gets a newly built car plus the fixture's log. An ASSERT inside check returns
// from that lambda only.
struct OperationCase {
  const char* name;
  std::function<void(CarPhysicsController*, LogCapture&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OperationCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class CarOperation : public CarOperations, public ::testing::WithParamInterface<OperationCase> {};

// Each row gets its own car, so a row may clear references or change fields without touching the
// next one. No ground is made and no step is run here: the read-outs have to work from the car's
// present state alone. The heading of 90 tells the car's own axes from the world's.
TEST_P(CarOperation, Holds) {
  CarPhysicsController* car = MakeCar("Car", {0, 0.5f, 0}, 90);
  GetParam().check(car, Log());
}

// The last argument turns each row's name into the test suffix, which is why names must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CarOperation,
                         ::testing::Values(OperationCase{"RigidbodyLooksUpAndKeeps",
                                                         [](CarPhysicsController* car, LogCapture&) {
                                                           // Emptying the stored reference forces a lookup. The
                                                           // second check then shows that the found body was
                                                           // written back to the field, not just returned.
                                                           car->rigid = nullptr;
                                                           Rigidbody* rb = car->Rigidbody();
                                                           ASSERT_NE(rb, nullptr);
                                                           EXPECT_EQ(car->rigid.Get(), rb);
                                                         }},
                                           OperationCase{"ForwardSpeedInTheVehiclesAxes",
                                                         [](CarPhysicsController* car, LogCapture&) {
                                                           // Heading 90: the car's forward is world +x.
                                                           car->Rigidbody()->SetIsKinematic(true);
                                                           // Driving along world -x while facing +x is
                                                           // reversing, so the sign must come out negative:
                                                           // (-3, 0, 0) dot (1, 0, 0) = -3. The value is the
                                                           // plain velocity component, with no conversion to
                                                           // km/h.
                                                           car->Rigidbody()->SetVelocity({-3, 0, 0});
                                                           EXPECT_NEAR(car->forwardSpeed(), -3, 1e-4f);
                                                           // Motion along world z is purely sideways for this
                                                           // heading and must count as zero.
                                                           car->Rigidbody()->SetVelocity({0, 0, 5});
                                                           EXPECT_NEAR(car->forwardSpeed(), 0, 1e-4f);
                                                         }},
                                           OperationCase{"WheelbaseBetweenTheLeftWheels",
                                                         [](CarPhysicsController* car, LogCapture&) {
                                                           // The left wheels sit at z = 1.3 and z = -1.3 in the
                                                           // car's space, which gives 2.6 whatever the heading.
                                                           EXPECT_NEAR(car->wheelbase(), 2.6f, 1e-4f);
                                                         }},
                                           OperationCase{"WheelbaseWithoutARearWheelIsZeroWithAnError",
                                                         [](CarPhysicsController* car, LogCapture& log) {
                                                           // A missing wheel must give exactly zero and an
                                                           // error in the log, not a crash on the empty
                                                           // reference.
                                                           car->RearLeftWheelCollider = nullptr;
                                                           EXPECT_EQ(car->wheelbase(), 0);
                                                           EXPECT_TRUE(log.Contains("both left wheel colliders",
                                                                                    LogLevel::Error));
                                                         }},
                                           OperationCase{"TurnRadiusFromTheLockInDegrees",
                                                         [](CarPhysicsController* car, LogCapture&) {
                                                           car->defSteerAngle = 30;
                                                           // The radius is wheelbase over the sine of the lock:
                                                           // 2.6 / sin 30° = 5.2. Using the tangent would give
                                                           // about 4.5, and taking 30 as radians would also
                                                           // miss.
                                                           EXPECT_NEAR(car->minTurnRadiu(), 5.2f, 1e-3f);
                                                           // A lock of the opposite sign must give the same
                                                           // positive radius.
                                                           car->defSteerAngle = -30;
                                                           EXPECT_NEAR(car->minTurnRadiu(), 5.2f, 1e-3f);
                                                           // With no lock the car can only go straight, so the
                                                           // radius is infinite.
                                                           car->defSteerAngle = 0;
                                                           EXPECT_TRUE(std::isinf(car->minTurnRadiu()));
                                                         }},
                                           OperationCase{"SearchConnectTakesTheTowingCar",
                                                         [](CarPhysicsController* car, LogCapture&) {
                                                           GameObject* body = GameObject::Create("Body");
                                                           body->AddComponent<Rigidbody>();
                                                           auto* joint = body->AddComponent<CharacterJoint>();
                                                           auto* trailer = body->AddComponent<TruckTrailer>();
                                                           // The search runs three times on the same trailer:
                                                           // before hitching, while hitched and after
                                                           // unhitching. Only the hitched one may change
                                                           // carController. It starts from the joint's
                                                           // connected body and ends at the car controller that
                                                           // belongs to it.
                                                           trailer->SearchConnect();
                                                           EXPECT_EQ(trailer->carController.Get(), nullptr)
                                                               << "no connected body: unchanged";
                                                           joint->SetConnectedBody(car->Rigidbody());
                                                           trailer->SearchConnect();
                                                           EXPECT_EQ(trailer->carController.Get(), car);
                                                           joint->SetConnectedBody(nullptr);
                                                           trailer->SearchConnect();
                                                           EXPECT_EQ(trailer->carController.Get(), car)
                                                               << "unhitched: keeps the last one";
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
