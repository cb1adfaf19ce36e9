// The story line's authored levels: every group builds without an error line, with a container for each drop zone
// of its map and the crane steps in order, and every picture and box model its level record names loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/layout/EasyPrefabNode.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/crane/CargoBoxMissionNode.h"
#include "missions/crane/CraneMode.h"
#include "missions/guide/GuidePointNode.h"
#include "missions/nodes/MissionNode.h"
#include "missions/tiles/TileMapLoader.h"
#include "missions/vehicle/InstantiateCar.h"
#include "vehicles/control/CargoBox.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/crane/ContainerArea.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/joints/RotateLocalItem.h"

namespace {

class CraneContentTest : public engine::testing::RuntimeFixture {};

TEST_F(CraneContentTest, EveryLevelGroupBuildsWithAContainerPerZone) {
  for (int n = 1; n <= 20; ++n) {
    const std::string key = "ConstructionCrane_Level" + std::to_string(n);
    auto group = engine::Resources::Load<engine::Template>("Level/Groups/" + key);
    ASSERT_TRUE(group) << key;
    engine::GameObject* level = engine::Instantiate(group);
    ASSERT_NE(level, nullptr) << key;
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0) << key;

    auto* crane = level->GetComponentInChildren<CraneMode>(true);
    auto* loader = crane ? crane->GetComponent<TileMapLoader>() : nullptr;
    ASSERT_NE(loader, nullptr) << key;
    EXPECT_FALSE(loader->LoadAuto) << key;
    int zones = 0;
    for (size_t at = 0; at != std::string::npos && at < loader->myLatestMap.size();) {
      zones += loader->myLatestMap.compare(at, 2, "1:") == 0;
      at = loader->myLatestMap.find('$', at);
      if (at != std::string::npos) ++at;
    }
    EXPECT_EQ(zones, 1 + (n - 1) * 5 / 19) << key;
    // Every fourth level also loads one container onto a flatbed once the zones are full.
    const bool flatbed = n % 4 == 0;
    EXPECT_EQ(static_cast<int>(level->GetComponentsInChildren<CargoBox>(true).size()), zones + flatbed) << key;
    auto* car = level->GetComponentInChildren<InstantiateCar>(true);
    ASSERT_NE(car, nullptr) << key;
    EXPECT_EQ(car->_carType, 0);

    // The steps run in this order, each the next sibling of the one before.
    std::vector<std::string> steps;
    engine::Transform* mission = level->transform()->Find("Mission");
    ASSERT_NE(mission, nullptr);
    for (int i = 0; i < mission->childCount(); ++i)
      if (auto* node = mission->GetChild(i)->GetComponent<MissionNode>()) steps.push_back(node->GetType().Name());
    EXPECT_EQ(steps.front(), "NodeStart") << key;
    EXPECT_EQ(steps.back(), "SuccessNode") << key;
    auto at = [&](const char* type) { return std::find(steps.begin(), steps.end(), type) - steps.begin(); };
    if (flatbed) {
      EXPECT_LT(at("CraneMode"), at("ChooseCargoBoxNode")) << key;
      EXPECT_EQ(at("ChooseCargoBoxNode") + 1, at("CargoBoxMissionNode")) << key;
      EXPECT_EQ(at("CargoBoxMissionNode") + 1, at("FoldCraneNode")) << key;
      auto* load = level->GetComponentInChildren<CargoBoxMissionNode>(true);
      ContainerArea* zone = load->containerArea.Get();
      ASSERT_NE(zone, nullptr) << key;
      // The crane mode counts its own zones' announcements; the flatbed's zone makes none.
      EXPECT_FALSE(zone->sendMassage) << key;
      EXPECT_TRUE(load->isOnPlateBody) << key;
      int plates = 0;
      for (auto* body : level->GetComponentsInChildren<ContainInfo>(true)) plates += body->bodyName == "PlateBody";
      EXPECT_EQ(plates, 1) << key;
    } else {
      EXPECT_EQ(at("CargoBoxMissionNode"), static_cast<long>(steps.size())) << key;
    }
    engine::DestroyImmediate(level);

    EXPECT_TRUE(engine::Resources::Load<engine::Sprite>("Icon/CraneModeLevelIcon/CraneBox" + std::to_string(n)));
    EXPECT_TRUE(engine::Resources::Load<engine::Template>("CraneBoxPrefab/CraneBox" + std::to_string(n)));
  }
}

// Traffic lives only inside the player's range; a crane truck without one would drive through an empty city.
TEST_F(CraneContentTest, EveryCraneTruckCarriesTheTrafficRange) {
  const int layer = engine::PhysicsLayers::NameToLayer("CarMainTrigger");
  ASSERT_GE(layer, 0);
  for (int n = 1; n <= 6; ++n) {
    const std::string path = "Bus/ConstructionCrane/ConstructionCrane" + std::to_string(n);
    auto tpl = engine::Resources::Load<engine::Template>(path);
    ASSERT_TRUE(tpl) << path;
    engine::GameObject* crane = engine::Instantiate(tpl);
    engine::Transform* range = crane->transform()->Find("CarMainTrigger");
    ASSERT_NE(range, nullptr) << path;
    EXPECT_EQ(range->gameObject()->layer(), layer) << path;
    auto* box = range->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << path;
    EXPECT_TRUE(box->isTrigger()) << path;
    engine::DestroyImmediate(crane);
  }
}

// A map puts its tiles at the ground's height: the slab stands clear of the ground and of the roads (tops up to
// 0.05), and a drop zone's marking clear of the slab, so neither flickers into the surface under it.
TEST_F(CraneContentTest, TheSlabAndTheZoneMarkingEachLieClearlyAboveWhatIsUnderThem) {
  auto top = [](engine::GameObject* g, const char* part, bool highest) {
    engine::Transform* t = g->transform()->Find(part);
    auto* r = t ? t->GetComponent<engine::MeshRenderer>() : nullptr;
    EXPECT_NE(r, nullptr) << part;
    return r ? (highest ? r->bounds().Max().y : r->bounds().Min().y) : 0.0f;
  };
  engine::GameObject* slab = engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Crane/Tiles/Slab"));
  engine::GameObject* zone = engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Crane/Tiles/Zone"));
  ASSERT_TRUE(slab && zone);
  const float slabTop = top(slab, "Top", true);
  EXPECT_GE(slabTop, 0.05f + 0.015f);
  EXPECT_GE(top(zone, "View", false), slabTop + 0.005f);
}

// Raising the arm with a container on the hook lengthens the cord to tan(arm) x (half its length + the shortest
// cord); at every arm angle a crane can reach that must stay above the cord that sets the container on the ground,
// or Arm+ pushes it into the ground and the crane jams.
TEST_F(CraneContentTest, NoArmAngleTakesAHangingContainerIntoTheGround) {
  constexpr float kCargoHeight = 2.6f, kSettle = 0.32f;  // the container's height; how far the truck sits down
  for (int n = 1; n <= 6; ++n) {
    const std::string path = "Bus/ConstructionCrane/ConstructionCrane" + std::to_string(n);
    SCOPED_TRACE(path);
    engine::GameObject* crane = engine::Instantiate(engine::Resources::Load<engine::Template>(path),
                                                    engine::Vector3(0, -kSettle, 0), engine::Quaternion::Identity());
    auto* control = crane->GetComponent<CraneControl>();
    ASSERT_TRUE(control && control->hander && control->discArmConnectTarget);
    RotateLocalItem* arm = control->hander.Get();
    const float top = arm->actionLimit.y;
    EXPECT_GE(top, 45) << "the arm must still reach over the stacks";
    for (float angle = 0; angle <= top + 1e-3f; angle += top / 20) {
      arm->SetCurrentValue(angle);
      const float longest = control->discArmConnectTarget->position().y - control->discMinGroudOffset - kCargoHeight;
      for (float length : {4.5f, 6.0f}) {
        const float raised = std::tan(angle * std::numbers::pi_v<float> / 180) *
                             (length / 2 + control->discCrodOpenMinLength);
        EXPECT_LT(raised, longest) << length << " m container at " << angle << " degrees";
      }
    }
    engine::DestroyImmediate(crane);
  }
}

// Each crane truck wears its own paint on its body and cab, and every later one turns its crane faster.
TEST_F(CraneContentTest, EveryCraneTruckHasItsOwnPaintAndALaterOneTurnsFaster) {
  std::vector<engine::Color> paints;
  float slower = 0;
  for (int n = 1; n <= 6; ++n) {
    const std::string path = "Bus/ConstructionCrane/ConstructionCrane" + std::to_string(n);
    SCOPED_TRACE(path);
    engine::GameObject* crane = engine::Instantiate(engine::Resources::Load<engine::Template>(path));
    ASSERT_NE(crane, nullptr);
    auto colour = [&](const char* part) {
      engine::Transform* t = crane->transform()->Find(part);
      auto* r = t ? t->GetComponent<engine::MeshRenderer>() : nullptr;
      return r && r->sharedMaterial() ? r->sharedMaterial()->GetColor("_Color") : engine::Color();
    };
    EXPECT_EQ(colour("Body"), colour("Cab"));
    for (const engine::Color& other : paints) EXPECT_NE(colour("Body"), other);
    paints.push_back(colour("Body"));
    auto* control = crane->GetComponent<CraneControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_GT(control->craneRotationItemSpeed.x, slower);
    slower = control->craneRotationItemSpeed.x;
    EXPECT_EQ(control->stretchHander.Get() != nullptr, n >= 3) << "the telescopic arm";
    engine::DestroyImmediate(crane);
  }
}

// A player parks the truck on the site's marker and unfolds the crane: from there every container of the level
// hangs within the hook's reach at the boom's working angle, so none needs the boom lowered (which takes a load
// down into the stacks beside it). A marker off the spot the site is laid out round puts the back or the front
// containers out of reach.
TEST_F(CraneContentTest, FromTheSiteMarkerEveryContainerIsWithinTheHooksWorkingReach) {
  constexpr float kWorkingArm = 30;   // degrees, the boom once unfolded
  constexpr float kTolerance = 0.3f;  // m, about what the player's aim allows
  for (int n = 1; n <= 20; ++n) {
    const std::string key = "ConstructionCrane_Level" + std::to_string(n);
    SCOPED_TRACE(key);
    engine::GameObject* level = engine::Instantiate(engine::Resources::Load<engine::Template>("Level/Groups/" + key));
    ASSERT_NE(level, nullptr);
    auto* site = level->GetComponentInChildren<GuidePointNode>(true);
    ASSERT_NE(site, nullptr);
    engine::GameObject* truck =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Bus/ConstructionCrane/ConstructionCrane1"),
                            site->transform()->position(), level->transform()->rotation());
    auto* control = truck->GetComponent<CraneControl>();
    ASSERT_TRUE(control && control->hander && control->body && control->discArmConnectTarget);
    control->hander->SetCurrentValue(kWorkingArm);
    auto flat = [](engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); };
    const engine::Vector3 pivot = flat(control->body->transform()->position());
    const float reach = engine::Vector3::Distance(flat(control->discArmConnectTarget->position()), pivot);
    for (CargoBox* cargo : level->GetComponentsInChildren<CargoBox>(true))
      EXPECT_NEAR(engine::Vector3::Distance(flat(cargo->transform()->position()), pivot), reach, kTolerance)
          << cargo->gameObject()->name();
    engine::DestroyImmediate(truck);
    engine::DestroyImmediate(level);
  }
}

}  // namespace
