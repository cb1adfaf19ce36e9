// The forklift modes' authored content: every layout the game data implies builds without an error line, its tree
// reaches a success step, each delivery step has the boxes of its colour; the challenge's areas come out in colour
// order with a start time each; every shift's machine has its template; the forklifts' joints, camera views, grippy
// forks and traffic surroundings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/data/ForkLiftCareerData.h"
#include "core/data/ModeDataData.h"
#include "core/hub/ModeInfo.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/forklift/ForkliftMode.h"
#include "missions/nodes/SuccessNode.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/forklift/ForkliftControl.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"

namespace {

// Each helper places a layout, reads the built tree at once, then destroys it and steps once
// before the next is placed, so searches and counts see one layout at a time.
class ForkliftContent : public engine::testing::RuntimeFixture {
 protected:
  // Places a layout as the level controller does; none (with a test failure) when it does not build.
  engine::GameObject* Place(const std::string& path) {
    // A missing template is reported with its path here, so callers get null and return quietly
    // without adding a second failure for the same cause.
    auto layout = engine::Resources::Load<engine::Template>(path, true);
    EXPECT_TRUE(layout) << path;
    if (!layout) return nullptr;
    engine::GameObject* g = engine::Instantiate(layout);
    auto* node = g ? g->GetComponent<EasyPrefabNode>() : nullptr;
    EXPECT_NE(node, nullptr) << path;
    if (!node) return nullptr;
    node->AutoCreat = false;
    // The load is run by hand because callers search the tree as soon as Place returns, with no
    // step in between.
    node->LoadAsset();
    return g;
  }
  // The success flag is the expected presence of a SuccessNode, not a minimum: a level or a wave
  // has to have one, while a shift's own layout has to have none.
  void Check(const std::string& path, bool success) {
    // The log keeps lines from earlier layouts, so the count is read before placing and compared
    // after. An error left by a previous path is not blamed on this one.
    const size_t errors = ErrorCount();
    engine::GameObject* g = Place(path);
    if (!g) return;
    EXPECT_EQ(ErrorCount(), errors) << path << " builds without error lines";
    EXPECT_EQ(g->GetComponentInChildren<SuccessNode>(true) != nullptr, success) << path;
    // Keyed by colour id. The boxes of the whole layout are pooled, wherever they stand in the
    // tree.
    std::map<int, int> boxes;
    for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true)) {
      ++boxes[b->id];
      auto* c = b->GetComponent<engine::BoxCollider>();
      EXPECT_TRUE(c && c->sharedMaterial() && c->sharedMaterial()->staticFriction > 1) << path << ": grippy boxes";
    }
    std::map<int, int> needed;
    for (auto* n : g->GetComponentsInChildren<ForkliftMissionNode>(true)) {
      // A failed ASSERT leaves Check alone, so the caller's loop still goes on to the next path.
      ASSERT_TRUE(n->forkliftBoxArea) << path;
      // Needs add up over the steps of one colour: two steps of colour 0 asking for 1 and 2 boxes
      // need 3 boxes of id 0 in the layout.
      needed[n->forkliftBoxArea->id] += n->needBoxNumber;
      // Onto the ground, or onto the layout's flatbed.
      EXPECT_NE(n->isOnPlateBody, n->isOnGround) << path;
      if (n->isOnPlateBody) {
        // The flatbed is found by object name, so renaming PlateBody in the layouts breaks this
        // check even if the bed is still there.
        bool bed = false;
        g->VisitSubtree([&](engine::GameObject* o) { bed |= o->name() == "PlateBody"; });
        EXPECT_TRUE(bed) << path << ": " << n->gameObject()->name() << " has a flatbed to deliver onto";
      }
      EXPECT_FALSE(n->forkliftBoxArea->updateTime) << path << ": no countdown outside the challenge";
    }
    // Indexing the map gives 0 for a colour that has no boxes at all, so such a step fails as 0
    // against its need instead of being skipped.
    for (auto [colour, need] : needed) EXPECT_GE(boxes[colour], need) << path << " colour " << colour;
    engine::Destroy(g);
    Step();
  }
  // Counts over the whole log since the fixture began, so a single reading says little; compare
  // two readings.
  size_t ErrorCount() {
    size_t n = 0;
    for (const auto& e : Log().Entries()) n += e.level == engine::LogLevel::Error;
    return n;
  }
};

TEST_F(ForkliftContent, EveryForkliftLevelAndEveryCareerWaveBuildsAndEndsInSuccess) {
  std::vector<int> levels;
  for (int n = 1; n <= 40; ++n) levels.push_back(n);
  // Level 100 lies outside the run from 1 to 40 and has to be added by hand, here and in the
  // difficulty test below.
  levels.push_back(100);
  for (int n : levels) Check("Level/Forklift/Level" + std::to_string(n), true);
  for (int n = 1; n <= 30; ++n) {
    const std::string key = "ForkliftCareer_Level" + std::to_string(n);
    auto shift = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key);
    ASSERT_TRUE(shift) << key;
    // The shift's own layout is built apart from its waves and must hold no success step, since
    // the waves carry those.
    Check("Level/Career/" + key, false);
    for (int w = 1; w <= shift->waveCount(); ++w) Check("Level/Career/" + key + "_Wave" + std::to_string(w), true);
    // Guards the other direction: with a count of 3, waves 1 to 3 must build and _Wave4 must not
    // load. A wave added without raising waveCount is caught here.
    EXPECT_FALSE(engine::Resources::Load<engine::Template>(
        "Level/Career/" + key + "_Wave" + std::to_string(shift->waveCount() + 1), true))
        << key << " has no wave past its count";
  }
}

// The traffic's lanes as segments on the ground.
std::vector<std::pair<engine::Vector3, engine::Vector3>> TrafficLanes() {
  // Lanes are the direct children of an object named Roads, and a lane's own children are its
  // points in order. A lane of 4 points gives 3 segments; one with fewer than 2 points gives none.
  std::vector<std::pair<engine::Vector3, engine::Vector3>> lanes;
  engine::GameObject* traffic = engine::Instantiate(engine::Resources::Load<engine::Template>("Traffic/Traffic"));
  traffic->VisitSubtree([&](engine::GameObject* o) {
    // The root of the tree has no parent, so the null test has to come before the name is read.
    if (o->transform()->parent() == nullptr || o->transform()->parent()->gameObject()->name() != "Roads") return;
    engine::Transform* lane = o->transform();
    for (int i = 0; i + 1 < lane->childCount(); ++i)
      lanes.push_back({lane->GetChild(i)->position(), lane->GetChild(i + 1)->position()});
  });
  // The segments hold copies of the positions and no transforms, so they can be used after the
  // traffic tree is gone.
  engine::Destroy(traffic);
  return lanes;
}

// Shortest distance in the ground plane, heights ignored. For a lane from (0, 0) to (0, 10) in x
// and z, the point (3, 4) projects to f = 0.4 and is 3 away; the point (3, 12) would give f = 1.2,
// is clamped to the lane's end and is about 3.6 away.
float Distance(engine::Vector3 p, const std::pair<engine::Vector3, engine::Vector3>& lane) {
  const engine::Vector3 a(lane.first.x, 0, lane.first.z), b(lane.second.x, 0, lane.second.z), q(p.x, 0, p.z);
  const engine::Vector3 ab = b - a;
  // The lower bound on the divisor keeps two coinciding lane points from dividing by zero; f is
  // then 0 and the distance is to that point.
  const float f = std::clamp(engine::Vector3::Dot(q - a, ab) / std::max(1e-6f, engine::Vector3::Dot(ab, ab)), 0.0f, 1.0f);
  return engine::Vector3::Distance(q, a + ab * f);
}

// What a layout asks of the player, read from what it places.
struct Demands {
  int turns = 0;       // steps whose area stands off the aisle of its first box
  int lifts = 0;       // boxes waiting on racks above an ordinary stand
  int mostBoxes = 0;   // the most boxes one step needs
  int shelves = 0;     // areas whose boxes go onto a raised shelf or a flatbed's deck
  int aisles = 0;      // narrow aisles: two walls along each other, a little wider apart than a loaded forklift
};

TEST_F(ForkliftContent, NoLayoutReachesIntoTheTrafficAndTheLevelsGrowHarder) {
  const auto lanes = TrafficLanes();
  ASSERT_FALSE(lanes.empty());
  // A traffic car is up to 1.1 m wide either side of its lane; an area 1.6 m, a box 0.45 m either side of its middle.
  auto clear = [&](const std::string& path, const std::string& what, engine::Vector3 p, float half) {
    // Half the object, half a car and 0.5 m to spare: an area needs 3.2 m to the lane's middle, a
    // box 2.05 m. The first lane that is too near ends the search, so an object is reported once.
    for (const auto& lane : lanes)
      if (Distance(p, lane) < half + 1.1f + 0.5f) {
        ADD_FAILURE() << path << ": " << what << " at (" << p.x << ", " << p.z << ") is in a traffic lane";
        return;
      }
  };
  // Places one layout, runs the lane check on its parts and counts its demands in the same walk,
  // then removes it.
  auto demands = [&](const std::string& path) {
    Demands d;
    engine::GameObject* g = Place(path);
    // A layout that did not build returns zeros, which then also fall short of the minimum demands
    // checked by the callers.
    if (!g) return d;
    for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true)) {
      clear(path, b->gameObject()->name(), b->transform()->position(), 0.45f);
      d.lifts += b->transform()->position().y > 0.5f;
    }
    std::vector<engine::Transform*> walls;
    g->VisitSubtree([&](engine::GameObject* o) {
      if (o->name() != "AisleWall") return;
      engine::Transform* w = o->transform();
      walls.push_back(w);
      // A wall's length runs along its forward axis, so half its z scale from the middle gives the
      // two ends, which are checked with half the wall's thickness.
      const engine::Vector3 half = w->forward() * (w->lossyScale().z / 2);
      for (const engine::Vector3 end : {w->position() - half, w->position() + half})
        clear(path, "an aisle's wall", end, w->lossyScale().x / 2);
    });
    // Starting j after i looks at a pair once, so an aisle is not counted double.
    for (size_t i = 0; i < walls.size(); ++i)
      for (size_t j = i + 1; j < walls.size(); ++j) {
        const engine::Vector3 a = walls[i]->position(), b = walls[j]->position();
        // The free width is the distance between the middles in x less half of both thicknesses.
        // Walls 0.2 thick at x = 0 and x = 2.2 leave 2.0, inside the range 1.75 to 2.55, and count
        // as an aisle; at x = 3 they leave 2.8 and do not.
        const float gap = std::fabs(a.x - b.x) - (walls[i]->lossyScale().x + walls[j]->lossyScale().x) / 2;
        // The forklift with a box on its forks is 1.35 m wide.
        d.aisles += std::fabs(a.z - b.z) < 1 && gap > 1.35f + 0.4f && gap < 1.35f + 1.2f;
      }
    for (auto* n : g->GetComponentsInChildren<ForkliftMissionNode>(true)) {
      ForkliftBoxArea* area = n->forkliftBoxArea.Get();
      clear(path, n->gameObject()->name(), area->transform()->position(), 1.6f);
      d.mostBoxes = std::max(d.mostBoxes, n->needBoxNumber);
      d.shelves += n->isOnPlateBody;
      // Stays true when no box of the area's colour is within 1 m of it sideways, in x. With a box
      // at x = 2, an area at x = 2.5 is straight ahead and adds no turn, while one at x = 6 adds
      // one.
      bool besideItsBox = true;
      for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true))
        if (b->id == area->id && std::fabs(b->transform()->position().x - area->transform()->position().x) < 1)
          besideItsBox = false;
      d.turns += besideItsBox;
      // Searches the step's own subtree, so racks that merely store boxes elsewhere in the layout
      // do not count. Two raised racks in one step add 2.
      n->gameObject()->VisitSubtree([&](engine::GameObject* o) {
        d.shelves += o->name() == "Rack" && o->transform()->position().y > 0.5f;
      });
    }
    engine::Destroy(g);
    Step();
    return d;
  };
  std::vector<int> levels;
  for (int n = 1; n <= 40; ++n) levels.push_back(n);
  levels.push_back(100);
  int narrow = 0;
  for (int n : levels) {
    const Demands d = demands("Level/Forklift/Level" + std::to_string(n));
    if (n <= 10) {
      EXPECT_EQ(d.aisles, 0) << "Level " << n << ": the early levels are open";
    }
    // Counts levels that have an aisle, not aisles. As levels up to 10 must have none, the five
    // asked for at the end have to come from later ones.
    narrow += d.aisles > 0;
    if (n == 1) {
      // The first level teaches: one turn or one lift, no more.
      EXPECT_EQ(d.turns + d.lifts, 1) << "Level 1";
      EXPECT_EQ(d.mostBoxes, 1);
      // Level 1 may consist of a single lift, so it must skip the rule below that asks for at
      // least one turn.
      continue;
    }
    EXPECT_GE(d.turns, 1) << "Level " << n << ": more than a straight lane";
    // From level 17 on, level 100 included, a layout has to combine raised boxes, a step of
    // several boxes and a raised delivery.
    if (n >= 17) {
      EXPECT_GE(d.lifts, 2) << "Level " << n;
      EXPECT_GE(d.mostBoxes, 2) << "Level " << n;
      EXPECT_GE(d.shelves, 1) << "Level " << n;
    }
  }
  EXPECT_GE(narrow, 5) << "levels with a narrow aisle";
  // The challenge's columns and areas too.
  for (int n = 1; n <= 10; ++n) {
    const std::string path = "Level/Challenge/ForkliftChallenge_Level" + std::to_string(n);
    engine::GameObject* g = Place(path);
    if (!g) continue;
    for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true))
      clear(path, b->gameObject()->name(), b->transform()->position(), 0.45f);
    // The challenge's areas are looked up directly, not through mission steps as in the levels.
    for (auto* a : g->GetComponentsInChildren<ForkliftBoxArea>(true))
      clear(path, a->gameObject()->name(), a->transform()->position(), 1.6f);
    engine::Destroy(g);
    Step();
  }
  for (int n = 1; n <= 30; ++n) {
    const std::string key = "ForkliftCareer_Level" + std::to_string(n);
    auto shift = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key);
    ASSERT_TRUE(shift) << key;
    // Turns and lifts are summed over the shift's waves, while mostBoxes is the largest of them.
    // Lifts of 0, 1 and 0 therefore satisfy a shift that needs one, without each wave having to
    // hold a lift.
    Demands most;
    for (int w = 1; w <= shift->waveCount(); ++w) {
      const Demands d = demands("Level/Career/" + key + "_Wave" + std::to_string(w));
      most.turns += d.turns;
      most.lifts += d.lifts;
      most.mostBoxes = std::max(most.mostBoxes, d.mostBoxes);
    }
    EXPECT_GE(most.turns, 1) << key;
    if (n >= 10) {
      EXPECT_GE(most.lifts, 1) << key;
      EXPECT_GE(most.mostBoxes, 2) << key;
    }
  }
}

// A step delivering onto the flatbed: its area moves onto the bed's deck (not to the bed's foot, inside it, where
// no box could be set), a box set down on the deck counts, the step completes and the box stays on the bed.
TEST_F(ForkliftContent, AFlatbedsAreaLiesOnItsDeckAndABoxSetThereCountsAndStays) {
  engine::GameObject* bed =
      engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Forklift/Props/Flatbed"));
  ASSERT_NE(bed, nullptr);
  // The bed stands away from both the origin and the step, so the area can match the bed's x and z
  // only by having been moved there.
  bed->transform()->SetPosition({10, 0, 40});
  // The bed's top: the highest of its (unit) colliders' tops.
  float deckTop = 0;
  bed->VisitSubtree([&](engine::GameObject* o) {
    if (o->GetComponent<engine::BoxCollider>())
      deckTop = std::max(deckTop, o->transform()->position().y + o->transform()->lossyScale().y / 2);
  });
  // A deck this high keeps the checks below from passing for an area or a box that lies on the
  // ground.
  ASSERT_GT(deckTop, 0.5f);
  engine::GameObject* g =
      engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Forklift/Nodes/ForkliftNode_Red_Flatbed"));
  ASSERT_NE(g, nullptr);
  auto* node = g->GetComponent<ForkliftMissionNode>();
  node->nodeName = "Deliver1";
  node->needBoxNumber = 1;
  // Ground and flatbed exclude each other, the same rule Check applies to the layouts.
  node->isOnGround = false;
  ASSERT_TRUE(node->isOnPlateBody);
  g->transform()->SetPosition({12, 0, 38});  // laid out beside the bed
  ForkliftBoxArea* area = node->forkliftBoxArea.Get();
  // The area is moved while the scene runs, so its place is read after some time has passed and
  // not right after the template is created.
  Advance(0.6f);
  const engine::Vector3 at = area->transform()->position();
  EXPECT_NEAR(at.x, 10, 1e-3f);
  EXPECT_NEAR(at.z, 40, 1e-3f);
  EXPECT_GT(at.y, deckTop - 1e-3f) << "the area lies on the deck";
  EXPECT_LT(at.y, deckTop + 0.1f);
  MissionNode::StartNode(node);
  // Set down a little in from the deck's near edge, where the forks leave it.
  engine::GameObject* box =
      engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Forklift/Props/ForkliftBox_Red"));
  // Set 2 cm above the deck so that it starts clear of the bed's colliders and settles onto it.
  box->transform()->SetPosition({10 - 0.7f, deckTop + 0.02f, 40});
  Advance(2.5f);
  EXPECT_EQ(area->boxNumber, 1);
  EXPECT_FALSE(node->isActive) << "the step completed";
  // Two readings 2 seconds apart: the second shows that the box neither slides off nor sinks after
  // the step is done.
  for (int k = 0; k < 2; ++k) {
    const engine::Vector3 p = box->transform()->position();
    EXPECT_NEAR(p.y, deckTop, 0.03f) << "on the deck";
    EXPECT_NEAR(p.x, 10 - 0.7f, 0.05f);
    EXPECT_TRUE(box->transform()->IsChildOf(bed->transform())) << "it travels with the bed";
    Advance(2);
  }
  // Completing the step must not take the delivered box back out of the count.
  EXPECT_EQ(area->boxNumber, 1);
}

TEST_F(ForkliftContent, EveryChallengeListsItsFiveAreasInColourOrderWithTheirTimes) {
  // The mode is held by a shared object, so it is set before the first layout is built.
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftChallenge);
  for (int n = 1; n <= 10; ++n) {
    const std::string path = "Level/Challenge/ForkliftChallenge_Level" + std::to_string(n);
    engine::GameObject* g = Place(path);
    ASSERT_NE(g, nullptr);
    auto* mode = g->GetComponentInChildren<ForkliftMode>(true);
    ASSERT_NE(mode, nullptr) << path;
    EXPECT_EQ(mode->forkliftBoxAreasTime.size(), 5u) << path;
    // This searches the whole scene and not just g, so it relies on the previous layout having
    // been destroyed and stepped away.
    auto areas = engine::FindObjectsOfType<ForkliftBoxArea>(true);
    ASSERT_EQ(areas.size(), 5u) << path;
    // The search must return the colours as 4, 3, 2, 1, 0: areas[4] has id 0 and areas[0] has id
    // 4.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(areas[4 - i]->id, static_cast<int>(i)) << path << ": reversed order";
    std::map<int, int> boxes;
    for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true)) {
      ++boxes[b->id];
      auto* c = b->GetComponent<engine::BoxCollider>();
      EXPECT_TRUE(c && c->sharedMaterial() && c->sharedMaterial()->staticFriction > 1) << path << ": grippy boxes";
    }
    for (int colour = 0; colour < 5; ++colour) EXPECT_GE(boxes[colour], 3) << path;
    engine::Destroy(g);
    Step();
  }
}

TEST_F(ForkliftContent, EveryShiftsMachineAndEveryForkliftHasItsTemplateJointsAndViews) {
  auto career = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftCareer);
  ASSERT_TRUE(career);
  std::vector<std::string> keys;
  for (const auto& car : career->Car_list) keys.push_back(car->Key);
  ASSERT_EQ(keys.size(), 30u);
  // A set drops duplicates, so a size of 30 proves the keys differ. This has to be checked before
  // the six plain forklifts are appended to the same list.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 30u) << "one machine per shift";
  for (int i = 1; i <= 6; ++i) keys.push_back("Forklift" + std::to_string(i));
  auto rigTemplate = engine::Resources::Load<engine::Template>("Camera/MorvaCamera");
  // One camera rig serves all the machines; its cameraList is the list of views against which
  // their view names are looked up.
  engine::GameObject* rigObject = engine::Instantiate(rigTemplate);
  SmoothFollow* follow = rigObject->GetComponent<SmoothFollow>();
  auto has = [follow](const std::string& view) {
    for (const auto& p : follow->cameraList)
      if (p.name == view) return true;
    return false;
  };
  for (const auto& key : keys) {
    auto tpl = engine::Resources::Load<engine::Template>("Bus/Forklift/" + key, true);
    ASSERT_TRUE(tpl) << key;
    engine::GameObject* g = engine::Instantiate(tpl);
    auto* ctrl = g->GetComponent<ForkliftMachineCtrl>();
    ASSERT_NE(ctrl, nullptr) << key;
    EXPECT_EQ(ctrl->VType, VehicleMachineCtrl::VehicleType::ForkLift);
    EXPECT_EQ(g->tag(), "Player");
    ForkliftControl* lift = ctrl->forkliftControl.Get();
    ASSERT_NE(lift, nullptr) << key;
    ASSERT_EQ(lift->liftItems.size(), 2u) << key << ": lift and tilt";
    for (const auto& item : lift->liftItems)
      for (const auto& joint : item.jointItems) EXPECT_TRUE(joint.item) << key << " " << item.itemInputAxis;
    // The part recorded as moving with the lift must be the first joint of the first item, so the
    // order of liftItems matters: lift, then tilt.
    EXPECT_EQ(lift->liftMoveItem.Get(), lift->liftItems[0].jointItems[0].item.Get());
    EXPECT_TRUE(lift->onTruckCamera && lift->downTruckCamera) << key;
    EXPECT_EQ(static_cast<int>(ctrl->ui->forkLiftControlItems.size()), 2) << key;
    // Set when at least one of the machine's views follows another target in the rig, so one such
    // view is enough.
    bool ridesWithLift = false;
    for (const auto& view : ctrl->cameraList) {
      EXPECT_TRUE(has(view)) << key << ": " << view;
      for (const auto& p : follow->cameraList) ridesWithLift |= p.name == view && p.useOtherTarget;
    }
    EXPECT_TRUE(ridesWithLift) << key;
    // Fork colliders and the traffic trigger are found by name. Counting them catches a missing
    // part, which the checks inside the visit would pass over.
    int forks = 0, surroundings = 0;
    g->VisitSubtree([&](engine::GameObject* o) {
      if (o->name() == "shovelCollider") {
        ++forks;
        auto* c = o->GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(c && c->sharedMaterial() && c->sharedMaterial()->staticFriction > 1) << key << ": grippy forks";
      }
      if (o->name() == "CarMainTrigger") {
        ++surroundings;
        auto* c = o->GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(c && c->isTrigger()) << key;
        EXPECT_EQ(o->layer(), engine::PhysicsLayers::NameToLayer("CarMainTrigger")) << key;
      }
    });
    EXPECT_EQ(forks, 2) << key;
    EXPECT_EQ(surroundings, 1) << key << ": traffic lives around it";
    engine::Destroy(g);
    Step();
  }
}

}  // namespace
