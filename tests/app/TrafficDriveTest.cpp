// The city's traffic at its densest: the small car's level with room for 30 traffic cars while the car drives round
// a block, as the frame benchmark plays it. The traffic fills up to its cap and never past it, every car appears on
// a lane and reaches only lane points, no car appears on top of another, and none is stranded.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/LogCapture.h"
#include "engine/object/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/KeyDriver.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;

// A car's footprint on the ground: centre, its right and forward axes, half its width and length.
struct Footprint {
  Vector3 centre, right, forward;
  float halfWidth = 0, halfLength = 0;
};

Footprint FootprintOf(NpcCar* car) {
  Footprint f;
  auto* body = car->GetComponentInChildren<engine::BoxCollider>();
  if (!body) return f;
  engine::Transform* t = body->transform();
  const Vector3 size = Vector3::Scale(body->size(), t->lossyScale());
  f.centre = t->TransformPoint(body->center());
  f.right = Vector3(t->right().x, 0, t->right().z).Normalized();
  f.forward = Vector3(t->forward().x, 0, t->forward().z).Normalized();
  f.halfWidth = size.x / 2;
  f.halfLength = size.z / 2;
  return f;
}

// Whether two footprints overlap by more than `slack` metres (separating axes of two rectangles).
bool Overlap(const Footprint& a, const Footprint& b, float slack) {
  const Vector3 d(b.centre.x - a.centre.x, 0, b.centre.z - a.centre.z);
  for (const Vector3& axis : {a.right, a.forward, b.right, b.forward}) {
    auto reach = [&](const Footprint& f) {
      return std::fabs(Vector3::Dot(f.right, axis)) * f.halfWidth +
             std::fabs(Vector3::Dot(f.forward, axis)) * f.halfLength;
    };
    if (std::fabs(Vector3::Dot(d, axis)) > reach(a) + reach(b) - slack) return false;
  }
  return true;
}

class TrafficDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      engine::PreferenceStore store(dir.path() / "preferences.db");
      store.SetString("UserData_nowMode", "Mode_SmallCar");
      store.SetInt("Mode_SmallCar_nowlevel", 1);
      ASSERT_TRUE(store.Flush());
    }
    auto options = engine::testing::TestOptions(dir.path());
    options.fixedFrameTime = kStep;
    runtime = std::make_unique<engine::Runtime>(options);
    ASSERT_TRUE(runtime->System<engine::SceneManager>().LoadSceneFileNow(
        "ingame", engine::SceneManager::BuildIndexOf("ingame"), engine::LoadSceneMode::Single));
    rule = engine::FindObjectOfType<CarParkGameRule>();
    ASSERT_TRUE(rule && rule->trafficSystem);
    traffic = rule->trafficSystem.Get();
    // Every place a car may be logged at: the lanes' control points and the spawn points.
    for (engine::Spline* road : traffic->GetComponentsInChildren<engine::Spline>(true))
      for (const auto& p : road->ControlPoints())
        if (p) lanePoints.push_back(p->transform()->position());
    for (CreatCarTrigger* p : traffic->GetComponentsInChildren<CreatCarTrigger>(true))
      lanePoints.push_back(p->transform()->position());
  }
  void TearDown() override {
    runtime.reset();  // before the log capture it writes to
  }

  std::vector<NpcCar*> Live() const {
    std::vector<NpcCar*> out;
    for (const auto& car : traffic->npcList)
      if (car && !car->gameObject()->IsDestroyPending()) out.push_back(car.Get());
    return out;
  }
  bool OnALane(const Vector3& p) const {
    return std::any_of(lanePoints.begin(), lanePoints.end(), [&](const Vector3& q) {
      return std::fabs(p.x - q.x) < 0.051f && std::fabs(p.z - q.z) < 0.051f;
    });
  }

  engine::LogCapture log{true};
  engine::testing::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  CarParkGameRule* rule = nullptr;
  EasyTrafficSystem* traffic = nullptr;
  std::vector<Vector3> lanePoints;
};

TEST_F(TrafficDrive, RoundTheBlockThirtyCarsLiveOnTheLanesAndNoneAppearsOnAnother) {
  constexpr int kCap = 30;
  traffic->maxNpc = kCap;
  engine::testing::KeyDriver driver(runtime->System<engine::InputSystem>(),
                                    {{0, 0, 80}, {80, 0, 80}, {80, 0, 0}, {0, 0, 0}}, 8, 5);
  std::set<int> seen;
  int most = 0, full = 0, fullSince = -1;
  // Round and round until the traffic has been full for a while (or four minutes have passed).
  for (int frame = 0; frame < 240 / kStep && (fullSince < 0 || frame < fullSince + 20 / kStep); ++frame) {
    rule->time = std::max(rule->time, 60.0f);  // no time-out: the drive passes no rings
    if (auto* car = engine::FindObjectOfType<engine::CarPhysicsController>()) {
      auto* body = car->GetComponent<engine::Rigidbody>();
      driver.Drive(car->transform()->position(), car->transform()->forward(), body ? body->velocity().Magnitude() : 0,
                   kStep);
    }
    runtime->Step(kStep);
    const auto live = Live();
    const int count = static_cast<int>(live.size());
    ASSERT_LE(count, kCap) << "frame " << frame;
    most = std::max(most, count);
    full += count == kCap;
    if (count == kCap && fullSince < 0) fullSince = frame;
    for (NpcCar* car : live) {
      if (!seen.insert(car->number).second) continue;
      // Just made: it stands clear of every other car.
      const Footprint made = FootprintOf(car);
      for (NpcCar* other : live) {
        if (other == car) continue;
        EXPECT_FALSE(Overlap(made, FootprintOf(other), 0.05f))
            << "car " << car->number << " made on car " << other->number << " at frame " << frame;
      }
    }
  }
  EXPECT_EQ(most, kCap);
  EXPECT_GT(full, 0);

  const std::regex line(R"(Traffic car (\d+) (?:created )?at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))");
  std::map<int, int> positions;
  for (const auto& e : log.Entries()) {
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    std::smatch m;
    if (!std::regex_match(e.text, m, line)) continue;
    ++positions[std::stoi(m[1])];
    EXPECT_TRUE(OnALane({std::stof(m[2]), 0, std::stof(m[4])})) << e.text;
  }
  EXPECT_GE(static_cast<int>(positions.size()), kCap);
  EXPECT_GE(driver.Leg() + 4 * driver.Laps(), 2) << "the drive went on round the block";
}

}  // namespace
