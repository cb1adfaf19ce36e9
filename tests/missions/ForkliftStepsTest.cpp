// The forklift's mission steps: the delivery step's completion (slots against the boxes needed, once only), its
// carrier placement, and the challenge's mode step (area order, start times and coins from content, the HUD's
// times and the level clock at the largest area time).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/hub/ModeInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/forklift/ForkliftMode.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/UserVehicles.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Selects the forklift level mode before each test; the tests then build their steps, areas and
// boxes by hand. They call the trigger handlers themselves and move time with Step and Advance, so
// a box is counted when a test hands it over, not when physics happens to bring it in.
class ForkliftSteps : public engine::testing::RuntimeFixture {
 protected:
  ForkliftSteps() { ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel); }

  // Builds a delivery step with one child trigger area holding the given number of slot
  // transforms; with slots at 0 the area has no fixed places. updateTime is off so the area's own
  // time does not run during a test. The node comes back not yet started: the delivery tests take
  // a Step and then call StartNode.
  ForkliftMissionNode* Node(int slots, int need, bool plate = false) {
    GameObject* g = GameObject::Create("Deliver");
    auto* node = g->AddComponent<ForkliftMissionNode>();
    node->nodeName = "Deliver";
    node->needBoxNumber = need;
    node->isOnPlateBody = plate;
    GameObject* a = GameObject::Create("Area");
    a->transform()->SetParent(g->transform(), false);
    a->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto* area = a->AddComponent<ForkliftBoxArea>();
    area->updateTime = false;
    for (int k = 0; k < slots; ++k) {
      GameObject* s = GameObject::Create("Slot");
      s->transform()->SetParent(a->transform(), false);
      area->positions.emplace_back(s->transform());
    }
    node->forkliftBoxArea = engine::Ref<ForkliftBoxArea>(area);
    return node;
  }
  // The box waits 30 units from the origin, where Node leaves its area, and has no gravity, so it
  // neither touches the area nor falls before a test passes its collider to OnTriggerEnter.
  static ForkliftBox* Box() {
    GameObject* g = GameObject::Create("Box");
    g->SetTag("ForkliftBox");
    g->transform()->SetPosition({30, 0, 0});
    g->AddComponent<engine::BoxCollider>();
    g->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* b = g->AddComponent<ForkliftBox>();
    b->useRendomID = false;
    return b;
  }
  // Nothing but the object's name sets this collider apart as the forks, so the name must stay as
  // it is.
  static engine::Collider* Fork() { return GameObject::Create("shovelCollider")->AddComponent<engine::BoxCollider>(); }
};

// Both cases need 2 boxes. With 3 slots there is a place for each box and the step ends while the
// forks are still in the area; with 1 slot it must wait until they leave.
TEST_F(ForkliftSteps, SlotsForEveryBoxLetTheStepCompleteWithTheForksStillInside) {
  struct Case {
    int slots;
    bool doneWithForkInside;
  };
  for (const Case c : {Case{3, true}, Case{1, false}}) {
    ForkliftMissionNode* node = Node(c.slots, 2);
    Step();
    ForkliftBoxArea* area = node->forkliftBoxArea.Get();
    EXPECT_EQ(area->canAutoFixItem, c.slots >= 2);
    MissionNode::StartNode(node);
    EXPECT_EQ(area->boxNumberTrail, "/2");
    engine::Collider* fork = Fork();
    area->OnTriggerEnter(fork);
    area->OnTriggerEnter(Box()->GetComponent<engine::Collider>());
    area->OnTriggerEnter(Box()->GetComponent<engine::Collider>());
    // Completion follows about a second after its condition is met, so 1.1 s is long enough to see
    // it happen or to see the forks holding it back.
    Advance(1.1f);
    EXPECT_EQ(!node->isActive, c.doneWithForkInside) << c.slots << " slots";
    // With 3 slots the step is already over and this exit must change nothing. With 1 slot the
    // exit opens the way, and the second before completion has to pass again.
    area->OnTriggerExit(fork);
    Advance(1.1f);
    EXPECT_FALSE(node->isActive) << c.slots << " slots, forks out";
    engine::Destroy(node->gameObject());
    Step();
  }
}

// The count goes 2, 3, 2, so it meets the need of 2 twice, yet only one completion may follow. The
// exact name check at the end would also reject a suffix added twice.
TEST_F(ForkliftSteps, TheStepCompletesOnceEvenWhenTheCountChangesMeanwhile) {
  ForkliftMissionNode* node = Node(0, 2);
  Step();
  ForkliftBoxArea* area = node->forkliftBoxArea.Get();
  MissionNode::StartNode(node);
  ForkliftBox* a = Box();
  area->OnTriggerEnter(a->GetComponent<engine::Collider>());
  area->OnTriggerEnter(Box()->GetComponent<engine::Collider>());
  Step();
  // doOnce starts out true and turns false when the completion is scheduled; the node itself stays
  // active until the second has passed.
  EXPECT_FALSE(node->doOnce) << "completion scheduled";
  area->OnTriggerEnter(Box()->GetComponent<engine::Collider>());
  EXPECT_EQ(area->boxNumber, 3);
  // Taken out during the second before completion: the step completes all the same, as the rule has it.
  area->OnTriggerExit(a->GetComponent<engine::Collider>());
  EXPECT_EQ(area->boxNumber, 2);
  Advance(1.1f);
  EXPECT_FALSE(node->isActive);
  EXPECT_EQ(node->gameObject()->name(), "Deliver--Done");
}

// The bed stands unrotated at (5, 1, 2), so local and world yaw agree on it: the area ends at 90
// and the step at 180, a right angle apart.
TEST_F(ForkliftSteps, OnAFlatbedTheAreaSquaresItsYawAndTheStepFacesAcross) {
  GameObject* bed = GameObject::Create("Flatbed");
  bed->transform()->SetPosition({5, 1, 2});
  bed->AddComponent<ContainInfo>()->bodyName = "PlateBody";
  ForkliftMissionNode* node = Node(0, 1, true);
  ForkliftBoxArea* area = node->forkliftBoxArea.Get();
  // The offset and the odd yaw are set before the first Step, so the placement starts from them.
  // Afterwards x and z are centred on the bed and only the height of 0.5 is kept.
  area->transform()->SetLocalPosition({1, 0.5f, 1});
  area->transform()->SetLocalEulerAngles({0, 130, 0});
  Step();
  Advance(0.6f);
  ASSERT_EQ(area->transform()->parent(), bed->transform());
  EXPECT_NEAR(area->transform()->localEulerAngles().y, 90, 0.01f) << "130 / 90 rounds to 1";
  EXPECT_NEAR(area->transform()->localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(area->transform()->localPosition().z, 0, 1e-4f);
  // The order shows in this number. The step moves to height 1 and carries the area to 1.5, which
  // is 0.5 above the bed. Reparenting first with the world position kept would give 0.5 - 1 =
  // -0.5.
  EXPECT_NEAR(area->transform()->localPosition().y, 0.5f, 1e-4f) << "the step moved onto the bed first";
  EXPECT_NEAR(node->transform()->eulerAngles().y, 180, 0.01f);
  EXPECT_LT((node->transform()->position() - Vector3{5, 1, 2}).Magnitude(), 1e-4f);
}

TEST_F(ForkliftSteps, TheChallengeListsItsAreasInReverseAndSkipsWhatContentLacks) {
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftChallenge);
  std::vector<ForkliftBoxArea*> laidOut;
  // The areas are created from id 4 down to 0, while the mode's list is expected to run from 0 to
  // 4.
  for (int id = 4; id >= 0; --id) {
    GameObject* g = GameObject::Create("Area" + std::to_string(id));
    auto* area = g->AddComponent<ForkliftBoxArea>();
    area->id = id;
    area->updateTime = false;
    laidOut.push_back(area);
  }
  auto* hud = GameObject::Create("HUD")->AddComponent<ForkliftModeInGameUI>();
  // Three entries cover ids 0 to 2, so Area3 is the first to be reported without coins.
  hud->rewardMoneyEachBox = {10, 20, 30};  // two short
  for (int i = 0; i < 5; ++i) hud->colors_Times.emplace_back(GameObject::Create("Time")->AddComponent<engine::Text>());
  auto* mode = GameObject::Create("Challenge")->AddComponent<ForkliftMode>();
  mode->nodeName = "Challenge";
  // Four entries cover ids 0 to 3, which leaves Area4 without a start time.
  mode->forkliftBoxAreasTime = {40, 25, 9.99f, 0.5f};  // one short
  Step();
  MissionNode::StartNode(mode);
  Advance(0.4f);
  ASSERT_EQ(mode->forkliftBoxAreas.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(mode->forkliftBoxAreas[static_cast<size_t>(i)]->id, i);
  // Still the full 9.99 after 0.4 s: this area's time is not running yet, whereas area 0 has had
  // its updateTime switched on.
  EXPECT_FLOAT_EQ(mode->forkliftBoxAreas[2]->startTime, 9.99f);
  EXPECT_TRUE(mode->forkliftBoxAreas[0]->updateTime);
  EXPECT_TRUE(Log().Contains("No start time for challenge area Area4"));
  EXPECT_TRUE(Log().Contains("No coins per box for challenge area Area3"));
  EXPECT_EQ(hud->colors_Times[0]->text, "40s");
  // Fractions are cut off, not rounded: 9.99 reads 9 where rounding would give 10, and 0.5 reads
  // 0.
  EXPECT_EQ(hud->colors_Times[2]->text, "9s");
  EXPECT_EQ(hud->colors_Times[3]->text, "0s");
}

// The mode node is never started here. Its areas and HUD are filled in by hand and
// UpdataBoxReaminTime is called directly; the loaded scene is needed for the CarParkGameRule whose
// time it writes.
TEST_F(ForkliftSteps, TheChallengeClockIsTheLargestAreaTime) {
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel);
  ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
  Step(3);
  CarParkGameRule* rule = CarParkGameRule::single.Get();
  ASSERT_NE(rule, nullptr);
  auto* mode = GameObject::Create("Challenge")->AddComponent<ForkliftMode>();
  mode->forkliftModeInGameUI =
      engine::Ref<ForkliftModeInGameUI>(GameObject::Create("HUD")->AddComponent<ForkliftModeInGameUI>());
  const float times[] = {40, 25, 10, 0, 0};
  for (int id = 0; id < 5; ++id) {
    auto* area = GameObject::Create("Area")->AddComponent<ForkliftBoxArea>();
    area->id = id;
    area->updateTime = false;
    mode->forkliftBoxAreas.emplace_back(area);
  }
  Step();
  // The times go in after the Step, so anything the new components do on starting is already
  // behind them.
  for (int id = 0; id < 5; ++id) mode->forkliftBoxAreas[static_cast<size_t>(id)]->startTime = times[id];
  mode->UpdataBoxReaminTime();
  EXPECT_FLOAT_EQ(rule->time, 40);
  // With area 0 at zero the largest of 0, 25, 10, 0, 0 is 25. The clock must come down with it, so
  // the maximum is taken afresh on each call and not kept from the last one.
  mode->forkliftBoxAreas[0]->startTime = 0;
  mode->UpdataBoxReaminTime();
  EXPECT_FLOAT_EQ(rule->time, 25);
}

}  // namespace
