// The forklift modes' authored content: every layout the game data implies builds without an error line, its tree
// reaches a success step, each delivery step has the boxes of its colour; the challenge's areas come out in colour
// order with a start time each; every shift's machine has its template; the forklifts' joints, camera views, grippy
// forks and traffic surroundings.
#include <gtest/gtest.h>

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

class ForkliftContent : public engine::testing::RuntimeFixture {
 protected:
  // Places a layout as the level controller does; none (with a test failure) when it does not build.
  engine::GameObject* Place(const std::string& path) {
    auto layout = engine::Resources::Load<engine::Template>(path, true);
    EXPECT_TRUE(layout) << path;
    if (!layout) return nullptr;
    engine::GameObject* g = engine::Instantiate(layout);
    auto* node = g ? g->GetComponent<EasyPrefabNode>() : nullptr;
    EXPECT_NE(node, nullptr) << path;
    if (!node) return nullptr;
    node->AutoCreat = false;
    node->LoadAsset();
    return g;
  }
  void Check(const std::string& path, bool success) {
    const size_t errors = ErrorCount();
    engine::GameObject* g = Place(path);
    if (!g) return;
    EXPECT_EQ(ErrorCount(), errors) << path << " builds without error lines";
    EXPECT_EQ(g->GetComponentInChildren<SuccessNode>(true) != nullptr, success) << path;
    std::map<int, int> boxes;
    for (auto* b : g->GetComponentsInChildren<ForkliftBox>(true)) {
      ++boxes[b->id];
      auto* c = b->GetComponent<engine::BoxCollider>();
      EXPECT_TRUE(c && c->sharedMaterial() && c->sharedMaterial()->staticFriction > 1) << path << ": grippy boxes";
    }
    std::map<int, int> needed;
    for (auto* n : g->GetComponentsInChildren<ForkliftMissionNode>(true)) {
      ASSERT_TRUE(n->forkliftBoxArea) << path;
      needed[n->forkliftBoxArea->id] += n->needBoxNumber;
      EXPECT_FALSE(n->isOnPlateBody) << path << ": ground deliveries";
      EXPECT_FALSE(n->forkliftBoxArea->updateTime) << path << ": no countdown outside the challenge";
    }
    for (auto [colour, need] : needed) EXPECT_GE(boxes[colour], need) << path << " colour " << colour;
    engine::Destroy(g);
    Step();
  }
  size_t ErrorCount() {
    size_t n = 0;
    for (const auto& e : Log().Entries()) n += e.level == engine::LogLevel::Error;
    return n;
  }
};

TEST_F(ForkliftContent, EveryForkliftLevelAndEveryCareerWaveBuildsAndEndsInSuccess) {
  std::vector<int> levels;
  for (int n = 1; n <= 40; ++n) levels.push_back(n);
  levels.push_back(100);
  for (int n : levels) Check("Level/Forklift/Level" + std::to_string(n), true);
  for (int n = 1; n <= 30; ++n) {
    const std::string key = "ForkliftCareer_Level" + std::to_string(n);
    auto shift = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key);
    ASSERT_TRUE(shift) << key;
    Check("Level/Career/" + key, false);
    for (int w = 1; w <= shift->waveCount(); ++w) Check("Level/Career/" + key + "_Wave" + std::to_string(w), true);
    EXPECT_FALSE(engine::Resources::Load<engine::Template>(
        "Level/Career/" + key + "_Wave" + std::to_string(shift->waveCount() + 1), true))
        << key << " has no wave past its count";
  }
}

TEST_F(ForkliftContent, EveryChallengeListsItsFiveAreasInColourOrderWithTheirTimes) {
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftChallenge);
  for (int n = 1; n <= 10; ++n) {
    const std::string path = "Level/Challenge/ForkliftChallenge_Level" + std::to_string(n);
    engine::GameObject* g = Place(path);
    ASSERT_NE(g, nullptr);
    auto* mode = g->GetComponentInChildren<ForkliftMode>(true);
    ASSERT_NE(mode, nullptr) << path;
    EXPECT_EQ(mode->forkliftBoxAreasTime.size(), 5u) << path;
    auto areas = engine::FindObjectsOfType<ForkliftBoxArea>(true);
    ASSERT_EQ(areas.size(), 5u) << path;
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
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 30u) << "one machine per shift";
  for (int i = 1; i <= 6; ++i) keys.push_back("Forklift" + std::to_string(i));
  auto rigTemplate = engine::Resources::Load<engine::Template>("Camera/MorvaCamera");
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
    EXPECT_EQ(lift->liftMoveItem.Get(), lift->liftItems[0].jointItems[0].item.Get());
    EXPECT_TRUE(lift->onTruckCamera && lift->downTruckCamera) << key;
    EXPECT_EQ(static_cast<int>(ctrl->ui->forkLiftControlItems.size()), 2) << key;
    bool ridesWithLift = false;
    for (const auto& view : ctrl->cameraList) {
      EXPECT_TRUE(has(view)) << key << ": " << view;
      for (const auto& p : follow->cameraList) ridesWithLift |= p.name == view && p.useOtherTarget;
    }
    EXPECT_TRUE(ridesWithLift) << key;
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
