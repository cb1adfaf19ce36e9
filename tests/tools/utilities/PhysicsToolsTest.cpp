// Skipping casts on a wall-and-trigger fixture, ground queries on a floor-and-ceiling fixture, and the trigger
// checker's counting and filters.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/utilities/ColliderTriggerChecker.h"
#include "tools/utilities/PhysicsCast.h"
#include "tools/utilities/SetGroundPosition.h"

namespace {

using engine::Vector3;

class PhysicsTools : public engine::testing::RuntimeFixture {
 protected:
  // The position is the centre, so with a size of 0.2 along an axis the faces lie 0.1 to each
  // side.
  engine::BoxCollider* Box(const char* name, Vector3 at, Vector3 size, bool trigger) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
};

TEST_F(PhysicsTools, CastsLookThroughTheUnwantedKindAndStopAtTheirMaximumDistance) {
  Box("Trigger", {0, 0, 8}, {4, 4, 0.2f}, true);
  Box("Wall", {0, 0, 15}, {4, 4, 0.2f}, false);
  Step();
  using T = PhysicsCast::ColliderType;
  struct Case {
    const char* name;
    float maxDistance;
    T type;
    const char* expected;  // nullptr: nothing reported
  };
  // The fourth row needs the distance already travelled to be taken off after a skip. The trigger
  // is met at 7.9; a new cast from there with the full 10 would reach 17.9 and wrongly report the
  // wall at 14.9.
  const Case cases[] = {{"solid only", 100, T::OnlyCollider, "Wall"},
                        {"triggers only", 100, T::OnlyTrigger, "Trigger"},
                        {"either", 100, T::BothTriggerAndCollider, "Trigger"},
                        {"the wall lies past 10", 10, T::OnlyCollider, nullptr},
                        {"the trigger lies within 10", 10, T::OnlyTrigger, "Trigger"},
                        {"unlimited", PhysicsCast::kNoLimit, T::OnlyCollider, "Wall"}};
  const Vector3 origin{0, 0, 0}, forward{0, 0, 1};
  for (const auto& c : cases) {
    engine::RaycastHit viaRay, viaPoints;
    const bool ray = PhysicsCast::Raycast(engine::Ray(origin, forward), viaRay, c.maxDistance, -5, c.type);
    // The second point, at z = 3, lies in front of both boxes. They are still hit, so it gives
    // only the direction and does not end the cast.
    const bool points = PhysicsCast::Raycast(origin, forward * 3, viaPoints, c.maxDistance, -5, c.type);
    EXPECT_EQ(ray, c.expected != nullptr) << c.name;
    EXPECT_EQ(points, ray) << c.name << ": both forms stop at the same distance";
    // The checks above do not stop the test, so this guard keeps a failed row from reading a
    // collider that was never set.
    if (ray && c.expected) {
      EXPECT_EQ(viaRay.collider->gameObject()->name(), c.expected) << c.name;
      EXPECT_EQ(viaPoints.collider->gameObject()->name(), c.expected) << c.name;
      // The near faces lie at 15 - 0.1 = 14.9 and 8 - 0.1 = 7.9. The first letter of the expected
      // name picks between them.
      EXPECT_NEAR(viaRay.distance, c.expected[0] == 'W' ? 14.9f : 7.9f, 0.01f) << "counted from the first origin";
    }
  }
  // Even the kind that accepts both refuses a null collider.
  EXPECT_FALSE(PhysicsCast::CheckColliderType(nullptr, T::BothTriggerAndCollider));
}

TEST_F(PhysicsTools, GroundQueriesPickAboveBelowOrTheHighestAndIgnoreTriggers) {
  Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, false);    // top at 0
  Box("Ceiling", {0, 3.1f, 0}, {10, 0.2f, 10}, false);   // top at 3.2
  Box("Mist", {5, 1, 5}, {1, 4, 1}, true);
  Step();
  using G = SetGroundPosition;
  // Halfway up between the floor's top at 0 and the ceiling, so looking down, looking up and
  // taking the highest give different answers.
  const Vector3 between{0, 1.5f, 0};
  engine::Collider* hit = nullptr;
  EXPECT_NEAR(G::GetGroundPosition(between, G::GroundPositionType::Lower).y, 0, 1e-4f);
  // Looking up still gives the top face of the ceiling at 3.2, not its underside at 3.0.
  EXPECT_NEAR(G::GetGroundPosition(between, G::GroundPositionType::Higher).y, 3.2f, 1e-4f);
  EXPECT_NEAR(G::GetGroundPosition(between, 10, 0, hit, G::GroundPositionType::Both).y, 3.2f, 1e-4f);
  EXPECT_EQ(hit->gameObject()->name(), "Ceiling");
  // A cast of 1 each way covers heights 0.5 to 2.5 and meets neither surface, so the point itself
  // comes back.
  EXPECT_NEAR(G::GetGroundPosition(between, 1, 0, G::GroundPositionType::Higher).y, 1.5f, 1e-4f)
      << "the ceiling lies outside a cast of 1 each way";
  // Only the trigger under this point: the point itself, no collider, the normal untouched.
  Vector3 normal{7, 7, 7};
  const Vector3 inMist{5, 1.5f, 5};
  // A reach of 0.4 covers 1.1 to 1.9, which lies wholly inside the trigger and above the floor.
  // hit still holds the ceiling from the earlier query, so the null afterwards proves that it is
  // cleared.
  EXPECT_NEAR(G::GetGroundPosition(inMist, 0.4f, 0, normal, hit, G::GroundPositionType::Both).y, 1.5f, 1e-4f);
  EXPECT_EQ(hit, nullptr);
  EXPECT_EQ(normal, (Vector3{7, 7, 7}));
}

TEST_F(PhysicsTools, GroundingPutsTheObjectAboveTheGroundOrLiftsItWhenThereIsNone) {
  Box("Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, false);
  // The crate spans heights 0.2 to 1.2, so a cast from its centre could meet its own collider.
  auto* crate = Box("Crate", {1, 0.7f, 1}, {1, 1, 1}, false);
  auto* ground = crate->gameObject()->AddComponent<SetGroundPosition>();
  ground->upOffset = 0.5f;
  ground->positionType = SetGroundPosition::GroundPositionType::Lower;
  Step();
  // The floor's top at 0 plus the offset of 0.5 gives 0.5.
  ground->SetTOGround();
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 1e-4f) << "its own collider is not the ground";
  // Keeping its own collider out of the search must not leave the object switched off.
  EXPECT_TRUE(crate->gameObject()->activeSelf());
  crate->transform()->SetPosition({20, 5, 20});  // off the floor
  // With nothing below, the offset is added to the present height: 5 + 0.5.
  ground->SetTOGround();
  EXPECT_NEAR(crate->transform()->position().y, 5.5f, 1e-4f) << "no ground: lifted by the offset";
}

// Calls the enter and exit handlers by hand and counts the two events, so no collider has to move
// through a zone.
class TriggerChecker : public PhysicsTools {
 protected:
  // Objects are created in the constructor, which runs before SetUp, so the base fixture must have
  // the engine ready by the end of its own constructor. The listeners capture this and write to
  // the counters of this one test.
  TriggerChecker() {
    checker = engine::GameObject::Create("Zone")->AddComponent<ColliderTriggerChecker>();
    checker->triggerInAction.AddListener([this] { ++enters; });
    checker->triggerExitAction.AddListener([this] { ++exits; });
    a = Box("BallA", {50, 0, 0}, {1, 1, 1}, false);
    b = Box("BallB", {60, 0, 0}, {1, 1, 1}, false);
  }
  ColliderTriggerChecker* checker = nullptr;
  engine::BoxCollider *a = nullptr, *b = nullptr;
  int enters = 0, exits = 0;
};

// A enters first and holds the zone. B's entry and exit raise nothing, and the exit event waits
// for A. This is the checker's default mode.
TEST_F(TriggerChecker, WithTheFirstOneOnlyASecondColliderIsIgnoredBothWays) {
  checker->OnTriggerEnter(a);
  checker->OnTriggerEnter(b);
  checker->OnTriggerExit(b);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 0);
  checker->OnTriggerExit(a);
  EXPECT_EQ(exits, 1);
}

// Each entry raises the enter event, but the exit event comes once, when the list of colliders
// inside becomes empty.
TEST_F(TriggerChecker, WithoutItEachEntryCountsAndTheLastExitEnds) {
  checker->OnlyTriggerWithFirstOne = false;
  checker->OnTriggerEnter(a);
  checker->OnTriggerEnter(b);
  checker->OnTriggerExit(a);
  EXPECT_EQ(exits, 0);
  checker->OnTriggerExit(b);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 1);
}

TEST_F(TriggerChecker, ACountedColliderDestroyedOrSwitchedOffInsideCountsAsGone) {
  checker->OnTriggerEnter(a);
  // No exit is reported for a destroyed collider here, so the checker has to notice the loss
  // itself during the following frames.
  engine::Destroy(a->gameObject());
  Step(2);
  EXPECT_EQ(exits, 1) << "the last one inside is gone";
  // In the default mode this entry counts only if the destroyed collider has given up its place as
  // the first one; a stale entry would block the zone for good.
  checker->OnTriggerEnter(b);
  EXPECT_EQ(enters, 2) << "a later entry counts again";
  // A collider that is switched off still exists, so testing only for destroyed objects would miss
  // this case.
  b->gameObject()->SetActive(false);
  Step(2);
  EXPECT_EQ(exits, 2);
  EXPECT_TRUE(checker->triggerInList.empty());
}

TEST_F(TriggerChecker, FiltersByKindNameLayerAndTag) {
  using K = ColliderTriggerChecker::ColliderType;
  // One trigger on layer 4 with the tag Player serves all rows; only the filters change.
  auto* mist = Box("MistCloud", {70, 0, 0}, {1, 1, 1}, true);
  mist->gameObject()->SetLayer(4);
  mist->gameObject()->SetTag("Player");
  struct Case {
    const char* name;
    K kind;
    const char* specialName;
    bool containment;
    int layerMask;
    const char* tag;
    bool counted;
  };
  // An empty name, a mask of 0 and an empty tag list each mean no filter. The mask holds one bit
  // per layer, so layer 4 passes 1 << 4 and fails 1 << 5.
  const Case cases[] = {{"any", K::BothTriggerAndCollider, "", true, 0, nullptr, true},
                        {"solid only", K::OnlyCollider, "", true, 0, nullptr, false},
                        {"triggers only", K::OnlyTrigger, "", true, 0, nullptr, true},
                        {"name contains", K::BothTriggerAndCollider, "Cloud", true, 0, nullptr, true},
                        {"name must equal", K::BothTriggerAndCollider, "Cloud", false, 0, nullptr, false},
                        {"name equals", K::BothTriggerAndCollider, "MistCloud", false, 0, nullptr, true},
                        {"other layer", K::BothTriggerAndCollider, "", true, 1 << 5, nullptr, false},
                        {"its layer", K::BothTriggerAndCollider, "", true, 1 << 4, nullptr, true},
                        {"other tag", K::BothTriggerAndCollider, "", true, 0, "Enemy", false},
                        {"its tag", K::BothTriggerAndCollider, "", true, 0, "Player", true}};
  // The checker keeps its settings between rows, so each row writes all five; a filter left over
  // from the row before could decide the result.
  for (const auto& c : cases) {
    checker->colliderType = c.kind;
    checker->specialName = c.specialName;
    checker->useSpecialNameAsKeyWord = c.containment;
    checker->targetLayer = c.layerMask;
    checker->targetTag = c.tag ? std::vector<std::string>{c.tag} : std::vector<std::string>{};
    EXPECT_EQ(checker->CheckCondition(mist), c.counted) << c.name;
  }
  // All filters are opened again so that being disabled is the only possible reason for the entry
  // not to count.
  checker->colliderType = K::BothTriggerAndCollider;
  checker->targetTag.clear();
  checker->specialName.clear();
  checker->targetLayer = 0;
  checker->SetEnabled(false);
  checker->OnTriggerEnter(mist);
  EXPECT_EQ(enters, 0) << "a disabled checker counts nothing";
}

}  // namespace
