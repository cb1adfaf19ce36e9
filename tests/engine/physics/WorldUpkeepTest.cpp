// The world skips re-reading colliders whose inputs cannot have changed and keeps its own list of statics for rays;
// every change below is one that such kept state could miss.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/physics/PhysicsProbe.h"

namespace engine {
namespace {

class WorldUpkeepTest : public testing::RuntimeFixture {
 protected:
  WorldUpkeepTest() { SetFrameTime(0.02f); }

  GameObject* Box(const std::string& name, Vector3 pos, Vector3 size) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
  }
  // The distance to what a ray straight down from `x` metres along, 5 m up, hits; -1 for nothing.
  static float DownAt(float x, int mask = Physics::kAllLayers) {
    RaycastHit hit;
    if (!Physics::Raycast(Vector3(x, 5, 0), Vector3(0, -1, 0), hit, 20.0f, mask)) return -1;
    return hit.distance;
  }
};

struct SlabChange {
  const char* name;
  enum Kind {
    Nothing,
    Disabled,
    ParentDeactivated,
    ParentReactivated,
    LayerChanged,
    ParentScaledUp,
    ParentMovedThenScaled,
    ScaledItself,
    ColliderRemoved,
    ObjectDestroyed,
    BodyAdded,
    MovedBackFromNonFinite,
  } kind;
  float x;    // where the ray looks down
  int mask;   // the layers it sees
  bool hits;  // whether it hits the slab afterwards (at its top, 4.9 m down)
};

class SlabChangeTest : public WorldUpkeepTest, public ::testing::WithParamInterface<SlabChange> {};

// A static slab under a holder, synced for some steps; one change, one step, then a ray.
TEST_P(SlabChangeTest, TheNextStepSeesTheChange) {
  const SlabChange& tc = GetParam();
  GameObject* holder = GameObject::Create("Holder");
  GameObject* slab = Box("Slab", Vector3::Zero(), Vector3(2, 0.2f, 2));
  slab->transform()->SetParent(holder->transform(), false);
  if (tc.kind == SlabChange::ParentReactivated) holder->SetActive(false);
  // Refused by the world while it stands there.
  if (tc.kind == SlabChange::MovedBackFromNonFinite)
    slab->transform()->SetPosition(Vector3(std::numeric_limits<float>::infinity(), 0, 0));
  Step(3);
  switch (tc.kind) {
    case SlabChange::Nothing: break;
    case SlabChange::Disabled: slab->GetComponent<BoxCollider>()->SetEnabled(false); break;
    case SlabChange::ParentDeactivated: holder->SetActive(false); break;
    case SlabChange::ParentReactivated: holder->SetActive(true); break;
    case SlabChange::LayerChanged: slab->SetLayer(10); break;
    case SlabChange::ParentScaledUp: holder->transform()->SetLocalScale(Vector3(3, 1, 3)); break;
    case SlabChange::ParentMovedThenScaled:
      // The move leaves the scale as it was, and a step notes that; the scale that follows must still be seen.
      holder->transform()->SetPosition(Vector3(0, 0, 0.25f));
      Step(1);
      holder->transform()->SetLocalScale(Vector3(3, 1, 3));
      break;
    case SlabChange::ScaledItself: slab->transform()->SetLocalScale(Vector3(3, 1, 3)); break;
    case SlabChange::ColliderRemoved: DestroyImmediate(slab->GetComponent<BoxCollider>()); break;
    case SlabChange::ObjectDestroyed: Destroy(slab); break;
    case SlabChange::BodyAdded: slab->AddComponent<Rigidbody>(); break;
    case SlabChange::MovedBackFromNonFinite: slab->transform()->SetPosition(Vector3::Zero()); break;
  }
  Step(1);
  if (tc.kind == SlabChange::BodyAdded) Step(30);
  const float distance = DownAt(tc.x, tc.mask);
  if (tc.hits)
    EXPECT_NEAR(distance, 4.9f, 1e-3f);
  else
    EXPECT_FALSE(std::fabs(distance - 4.9f) < 1e-3f) << "still hit where it was, at " << distance;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlabChangeTest,
    ::testing::Values(
        SlabChange{"Nothing", SlabChange::Nothing, 0, Physics::kAllLayers, true},
        SlabChange{"NothingBeyondItsEdge", SlabChange::Nothing, 2.5f, Physics::kAllLayers, false},
        SlabChange{"Disabled", SlabChange::Disabled, 0, Physics::kAllLayers, false},
        SlabChange{"ParentDeactivated", SlabChange::ParentDeactivated, 0, Physics::kAllLayers, false},
        SlabChange{"ParentReactivated", SlabChange::ParentReactivated, 0, Physics::kAllLayers, true},
        SlabChange{"LayerChangedOldMask", SlabChange::LayerChanged, 0, 1 << 0, false},
        SlabChange{"LayerChangedNewMask", SlabChange::LayerChanged, 0, 1 << 10, true},
        SlabChange{"ParentScaledUp", SlabChange::ParentScaledUp, 2.5f, Physics::kAllLayers, true},
        SlabChange{"ParentMovedThenScaled", SlabChange::ParentMovedThenScaled, 2.5f, Physics::kAllLayers, true},
        SlabChange{"ScaledItself", SlabChange::ScaledItself, 2.5f, Physics::kAllLayers, true},
        SlabChange{"ColliderRemoved", SlabChange::ColliderRemoved, 0, Physics::kAllLayers, false},
        SlabChange{"ObjectDestroyed", SlabChange::ObjectDestroyed, 0, Physics::kAllLayers, false},
        SlabChange{"BodyAddedFalls", SlabChange::BodyAdded, 0, Physics::kAllLayers, false},
        SlabChange{"MovedBackFromNonFinite", SlabChange::MovedBackFromNonFinite, 0, Physics::kAllLayers, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Rays find statics in a tree the world keeps and tidies once many have come; what joins, moves or leaves after
// that must be found where it is now, and bodies wherever they have got to.
TEST_F(WorldUpkeepTest, RaysFindStaticsWhereTheyAreNowAndBodiesAsTheyMove) {
  std::vector<GameObject*> row;
  for (int i = 0; i < 40; ++i) row.push_back(Box("Row" + std::to_string(i), Vector3(i * 3.0f, 0, 0), Vector3::One()));
  Step(2);
  for (int i = 0; i < 40; ++i) ASSERT_NEAR(DownAt(i * 3.0f), 4.5f, 1e-3f) << i;
  EXPECT_EQ(DownAt(1.5f), -1);

  // Joins after the tidy, moves, and leaves.
  Box("Late", Vector3(1.5f, 1, 0), Vector3::One());
  row[5]->transform()->SetPosition(Vector3(15, 2, 0));
  row[7]->transform()->SetPosition(Vector3(22.5f, 0, 0));
  DestroyImmediate(row[9]);
  Step(1);
  EXPECT_NEAR(DownAt(1.5f), 3.5f, 1e-3f) << "joined late";
  EXPECT_NEAR(DownAt(15), 2.5f, 1e-3f) << "raised in place";
  EXPECT_NEAR(DownAt(22.5f), 4.5f, 1e-3f) << "moved along";
  EXPECT_EQ(DownAt(21), -1) << "left its old place";
  EXPECT_EQ(DownAt(27), -1) << "destroyed";

  // A body falling past a ray's end is hit at its new height each step.
  GameObject* crate = Box("Crate", Vector3(100, 4, 0), Vector3::One());
  crate->AddComponent<Rigidbody>();
  float last = DownAt(100);
  for (int i = 0; i < 10; ++i) {
    Step(1);
    const float now = DownAt(100);
    const float top = crate->transform()->position().y + 0.5f;
    ASSERT_NEAR(now, 5 - top, 1e-3f) << "step " << i;
    EXPECT_GT(now, last);
    last = now;
  }
}

// A step recomputes the boxes of bodies only: statics and triggers moved by their transforms must still meet what
// they are moved onto, a body at rest as well as a falling one.
TEST_F(WorldUpkeepTest, StaticsAndTriggersMovedByTheirTransformsMeetWhatTheyReach) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
  GameObject* resting = Box("Resting", Vector3(0, 0.5f, 0), Vector3::One());
  resting->AddComponent<Rigidbody>();
  GameObject* zone = Box("Zone", Vector3(-6, 1, 0), Vector3(2, 2, 2));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* probe = zone->AddComponent<testing::PhysicsProbe>();
  GameObject* falling = Box("Falling", Vector3(10, 6, 0), Vector3::One());
  falling->AddComponent<Rigidbody>();
  GameObject* slab = Box("Slab", Vector3(30, 2, 0), Vector3(3, 0.2f, 3));
  Step(150);  // the resting box has gone to sleep; the falling one is on the ground
  ASSERT_TRUE(resting->GetComponent<Rigidbody>()->IsSleeping());

  // The zone slides over the resting box and on past it.
  for (int i = 0; i < 120; ++i) {
    zone->transform()->SetPosition(zone->transform()->position() + Vector3(0.1f, 0, 0));
    Step(1);
  }
  EXPECT_EQ(probe->Count("TriggerEnter", "Resting"), 1);
  EXPECT_EQ(probe->Count("TriggerExit", "Resting"), 1);

  // The slab is put in the way of a box dropped again: it lands on the slab, not the ground.
  falling->transform()->SetPosition(Vector3(10, 6, 0));
  falling->GetComponent<Rigidbody>()->SetVelocity(Vector3::Zero());
  slab->transform()->SetPosition(Vector3(10, 2, 0));
  Step(60);
  EXPECT_NEAR(falling->transform()->position().y, 2.6f, 0.05f);
}

// Statics on different layers are looked for by layer; a ray that sees several must still find the nearest of them.
TEST_F(WorldUpkeepTest, RaysSeeTheNearestStaticOfTheLayersTheyLookFor) {
  struct Slab {
    int layer;
    float y;
  };
  for (const Slab& s : {Slab{0, 1}, Slab{3, 2}, Slab{7, 3}})
    Box("Slab" + std::to_string(s.layer), Vector3(0, s.y, 0), Vector3(2, 0.2f, 2))->SetLayer(s.layer);
  Step(2);
  struct Case {
    const char* name;
    int mask;
    float distance;  // -1 for nothing
  };
  const Case cases[] = {
      {"all", Physics::kAllLayers, 1.9f},     {"layer 0 only", 1 << 0, 3.9f},
      {"layers 0 and 3", 1 | (1 << 3), 2.9f}, {"layers 3 and 7", (1 << 3) | (1 << 7), 1.9f},
      {"layers 0 and 7", 1 | (1 << 7), 1.9f}, {"an empty layer", 1 << 5, -1},
  };
  for (const Case& c : cases) {
    const float d = DownAt(0, c.mask);
    if (c.distance < 0)
      EXPECT_EQ(d, -1) << c.name;
    else
      EXPECT_NEAR(d, c.distance, 1e-3f) << c.name;
  }
}

}  // namespace
}  // namespace engine
