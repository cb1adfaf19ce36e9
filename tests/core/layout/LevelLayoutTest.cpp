// Level layouts: building the stored node list, rebuilding, skipping what cannot be built, and writing a
// hand-made arrangement back into records.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/layout/EasyPrefabExData.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"

namespace layout_test {

// Builds level layouts from a temporary asset folder and checks the objects that come out. A
// layout is a flat list of records in pre-order, where depth alone gives the tree: a record goes
// under the nearest earlier record one level up, and depth 0 goes under the container. LoadAsset
// turns records into objects and passes their exData to the components, GetNowData goes the other
// way, and CleanNodes removes the nodes again. Marker carries the parameters and notes where its
// object stood in Awake. The last fixture builds an authored level instead.
class Marker : public EasyPrefabExData {
  ENGINE_TYPE(Marker, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("colorId", &Marker::colorId);
    t.Field("openSideIds", &Marker::openSideIds);
  }
  // Awake runs once, at creation, so this catches an object that is created first and only then
  // moved to its place.
  void Awake() override { positionAtAwake = transform()->position(); }
  // Each registered field becomes one text entry under the given name. It has to be the name used
  // in Reflect, by which the field is found again when the entry is read.
  void GetExData() override {
    EasyPrefabExData::GetExData();
    RegisterValue(colorId, "colorId");
    RegisterListValue(openSideIds, "openSideIds");
  }
  int colorId = 0;
  std::vector<int> openSideIds;
  engine::Vector3 positionAtAwake;
};
ENGINE_TEST_TYPE(Marker)

constexpr float kEps = 1e-4f;

// Compares axis by axis with a tolerance, since rotated and scaled positions carry float rounding.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, kEps) << what;
  EXPECT_NEAR(a.y, b.y, kEps) << what;
  EXPECT_NEAR(a.z, b.z, kEps) << what;
}

class LevelLayout : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    Write("build.json", R"({"scenes": ["scenes/Empty.json"]})");
    Write("scenes/Empty.json", R"({"objects": []})");
    // Box brings its own node, a Marker and a child Lid without a node, so a built Box has one
    // child that belongs to the template and not to a record.
    Write("resources/Props/Box.json", R"({"root": {"name": "Box", "components": [
      {"type": "EasyPrefabNode", "fields": {"assetName": "Box"}}, {"type": "Marker"}],
      "children": [{"name": "Lid"}]}})");
    Write("resources/Props/Plain.json", R"({"root": {"name": "Plain"}})");
    UseAssets(assets_.path());
    container = engine::GameObject::Create("Level1")->AddComponent<EasyPrefabNode>();
  }
  void Write(const std::string& rel, const std::string& text) {
    auto p = assets_.path() / rel;
    // An ofstream does not create missing folders and would fail without a message.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  static EasyPrefabNodeData Record(std::string name, int depth, std::string tpl, engine::Vector3 position = {},
                                   std::vector<EasyPrefabsStringData> exData = {}) {
    // angle, scale and isFirsrOfChild keep the record's defaults; a test that depends on them sets
    // them itself.
    EasyPrefabNodeData r;
    r.name = std::move(name);
    r.depth = depth;
    r.templateObject = std::move(tpl);
    r.position = position;
    r.exData = std::move(exData);
    return r;
  }
  engine::GameObject* Child(engine::Transform* parent, const std::string& name) {
    // Searches under the given parent only, so an object of the same name elsewhere in the scene
    // cannot satisfy a check.
    engine::Transform* t = parent->Find(name);
    return t ? t->gameObject() : nullptr;
  }
  engine::testing::TempDir assets_;
  EasyPrefabNode* container = nullptr;
};

TEST_F(LevelLayout, BuildsTheTreeWithPosesAndParameters) {
  // Moves the container off the origin so that local and world coordinates differ.
  container->transform()->SetPosition({100, 0, 0});
  EasyPrefabNodeData first = Record("Area", 0, "Props/Box", {1, 0, 0}, {{"colorId", "System.Int32", "2"}});
  first.angle = {0, 90, 0};
  first.scale = {2, 2, 2};
  // Depths 0, 1, 1, 0 put Box1 and Box2 under Area and return to the container for Exit.
  container->nodeList = {first, Record("Box1", 1, "Props/Box", {0, 0, 1}), Record("Box2", 1, "Props/Box", {0, 0, 2}),
                         Record("Exit", 0, "Props/Box", {5, 0, 0})};
  container->LoadAsset();

  engine::GameObject* area = Child(container->transform(), "Area");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->transform()->Children().size(), 3u) << "Lid and the two boxes";
  ASSERT_NE(Child(area->transform(), "Box1"), nullptr);
  ASSERT_NE(Child(area->transform(), "Box2"), nullptr);
  ASSERT_NE(Child(container->transform(), "Exit"), nullptr);
  EXPECT_EQ(area->GetComponent<Marker>()->colorId, 2);
  ExpectNear(area->transform()->localPosition(), {1, 0, 0}, "local position");
  ExpectNear(area->transform()->localScale(), {2, 2, 2}, "local scale");
  ExpectNear(area->transform()->localEulerAngles(), {0, 90, 0}, "local angles");
  // Awake has to see the final world position: 100 from the container plus 1 from the record.
  ExpectNear(area->GetComponent<Marker>()->positionAtAwake, {101, 0, 0}, "placed before its creation callback");
  // Under a parent turned by 90 degrees and scaled by 2, the child's local (0, 0, 1) lies 2 m along world x.
  ExpectNear(Child(area->transform(), "Box1")->transform()->position(), {103, 0, 0}, "child world position");
  // The helper object stays at the scene root; under the container it would count among the
  // level's children.
  EXPECT_EQ(engine::GameObject::Find("EasyPrefabNode_LoadAssetPivot")->transform()->parent(), nullptr);
}

TEST_F(LevelLayout, BuildingAgainReplacesThePreviousBuildOnly) {
  auto* authored = engine::GameObject::Create("Ground");
  // Ground has no EasyPrefabNode and comes from no record, so neither a rebuild nor CleanNodes may
  // remove it.
  authored->transform()->SetParent(container->transform());
  container->nodeList = {Record("Box", 0, "Props/Box")};
  container->LoadAsset();
  Step();
  container->LoadAsset();
  Step();
  // Ground and one Box; a first build left in place would make three.
  ASSERT_EQ(container->transform()->Children().size(), 2u);
  EXPECT_NE(Child(container->transform(), "Ground"), nullptr);
  EXPECT_NE(Child(container->transform(), "Box"), nullptr);
  container->CleanNodes();
  Step();
  ASSERT_EQ(container->transform()->Children().size(), 1u);
}

TEST_F(LevelLayout, ARecordThatCannotBeBuiltTakesOnlyItsSubtree) {
  // B fails at depth 1, so C at depth 2 is dropped with it, while D, back at depth 1, is built
  // under A. E fails at depth 0 and takes F and G, both deeper; H at depth 0 ends the skipping.
  container->nodeList = {Record("A", 0, "Props/Box"), Record("B", 1, "Props/Gone"), Record("C", 2, "Props/Box"),
                         Record("D", 1, "Props/Box"), Record("E", 0, ""),           Record("F", 1, "Props/Box"),
                         Record("G", 3, "Props/Box"), Record("H", 0, "Props/Box")};
  container->LoadAsset();
  // A template that cannot be found and an empty template name give the same message, which names
  // the record.
  EXPECT_TRUE(Log().Contains("Prafab :B is null", engine::LogLevel::Error));
  EXPECT_TRUE(Log().Contains("Prafab :E is null", engine::LogLevel::Error));
  EXPECT_EQ(engine::GameObject::Find("C"), nullptr) << "built under B, which was not built";
  EXPECT_EQ(engine::GameObject::Find("F"), nullptr) << "built under E, which was not built";
  EXPECT_EQ(engine::GameObject::Find("G"), nullptr);
  engine::GameObject* a = Child(container->transform(), "A");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(Child(a->transform(), "D"), nullptr);
  EXPECT_NE(Child(container->transform(), "H"), nullptr);
}

TEST_F(LevelLayout, ADepthWithoutAParentIsReportedAndSkipped) {
  // Deep needs a parent at depth 2, but the last record before it has depth 0. Only Deep is lost:
  // B at depth 1 still finds A.
  container->nodeList = {Record("A", 0, "Props/Box"), Record("Deep", 3, "Props/Box"), Record("B", 1, "Props/Box")};
  container->LoadAsset();
  EXPECT_TRUE(Log().Contains("Prafab :Deep", engine::LogLevel::Error));
  EXPECT_EQ(engine::GameObject::Find("Deep"), nullptr);
  EXPECT_NE(Child(Child(container->transform(), "A")->transform(), "B"), nullptr);
}

TEST_F(LevelLayout, WrittenRecordsRebuildTheSameArrangement) {
  auto make = [](const std::string& name, engine::Transform* parent, engine::Vector3 pos, int colorId) {
    auto* g = engine::GameObject::Create(name);
    // With false the world position is not kept. The local pose is set right after, so the records
    // must hold exactly the values given here.
    g->transform()->SetParent(parent, false);
    g->transform()->SetLocalPosition(pos);
    g->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* node = g->AddComponent<EasyPrefabNode>();
    node->FreashAssetName();
    g->AddComponent<Marker>()->colorId = colorId;
    return g;
  };
  auto* area = make("Area", container->transform(), {1, 2, 3}, 1);
  make("Box1", area->transform(), {0, 1, 0}, 2);
  // Box2 has the only non-empty list, which brings list text into the round trip.
  make("Box2", area->transform(), {0, 2, 0}, 3)->GetComponent<Marker>()->openSideIds = {1, 3};
  make("Exit", container->transform(), {-4, 0, 0}, 4);
  // Has no EasyPrefabNode, so five objects under the container give four records.
  engine::GameObject::Create("NotRecorded")->transform()->SetParent(area->transform());

  container->GetNowData();
  ASSERT_EQ(container->nodeList.size(), 4u);
  const std::vector<int> depths{0, 1, 1, 0};
  // Area is the first child of the container and Box1 the first of Area; Box2 and Exit each follow
  // a sibling.
  const std::vector<bool> firsts{true, true, false, false};
  for (size_t i = 0; i < depths.size(); ++i) {
    EXPECT_EQ(container->nodeList[i].depth, depths[i]) << i;
    EXPECT_EQ(container->nodeList[i].isFirsrOfChild, firsts[i]) << i;
  }
  // Authoring sets the template each record was made from.
  for (auto& record : container->nodeList) record.templateObject = "Props/Box";
  // A copy, so that the comparison rests on the records as written, whatever rebuilding does to
  // the container's own list.
  const std::vector<EasyPrefabNodeData> written = container->nodeList;

  // CleanNodes takes hand-made nodes as well as built ones, and NotRecorded goes with its parent
  // Area. The frame after it lets the removal finish before the container is checked.
  container->CleanNodes();
  Step();
  ASSERT_TRUE(container->transform()->Children().empty());
  container->LoadAsset();
  // The rebuilt objects in pre-order, as the records list them.
  std::vector<engine::GameObject*> rebuilt;
  // A std::function, because the lambda has to call itself. It follows only children with a node,
  // which leaves out the Lid in each Box; with the lids the list would not line up with the
  // records.
  std::function<void(engine::Transform*)> walk = [&](engine::Transform* parent) {
    for (engine::Transform* t : parent->Children())
      if (t->gameObject()->GetComponent<EasyPrefabNode>()) {
        rebuilt.push_back(t->gameObject());
        walk(t);
      }
  };
  walk(container->transform());
  ASSERT_EQ(rebuilt.size(), written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const auto& a = written[i];
    engine::Transform* t = rebuilt[i]->transform();
    EXPECT_EQ(rebuilt[i]->name(), a.name);
    ExpectNear(t->localPosition(), a.position, "position");
    ExpectNear(t->localEulerAngles(), a.angle, "angle");
    ExpectNear(t->localScale(), a.scale, "scale");
    auto* marker = rebuilt[i]->GetComponent<Marker>();
    // Turns the rebuilt fields into text again, so equal lists mean that the parameters survived
    // the way from text to field and back.
    marker->GetExData();
    EXPECT_EQ(marker->dataList, a.exData) << a.name;
  }
  // Looks at the field itself, since the comparison of texts would also hold if the list had been
  // lost when the records were written.
  EXPECT_EQ(Child(Child(container->transform(), "Area")->transform(), "Box2")->GetComponent<Marker>()->openSideIds,
            (std::vector<int>{1, 3}));
}

TEST_F(LevelLayout, AnObjectThatMakesItsOwnChildrenIsRecordedWithoutThem) {
  auto* maker = engine::GameObject::Create("Maker");
  maker->transform()->SetParent(container->transform());
  // CreatBySelf ends the recording at this object: Maker gets a record, but Made gets none
  // although it has a node.
  maker->AddComponent<EasyPrefabNode>()->CreatBySelf = true;
  auto* made = engine::GameObject::Create("Made");
  made->transform()->SetParent(maker->transform());
  made->AddComponent<EasyPrefabNode>();
  container->GetNowData();
  ASSERT_EQ(container->nodeList.size(), 1u);
  EXPECT_EQ(container->nodeList[0].exData.size(), 0u);
}

TEST_F(LevelLayout, AContainerWithAutoCreatBuildsWhenItStarts) {
  // In the stored form nodeList is an ordinary field of the template, and a parameter's value is
  // text even when it is a number.
  Write("resources/Level/Test/Level1.json", R"({"root": {"name": "Level1", "components": [
    {"type": "EasyPrefabNode", "fields": {"AutoCreat": true, "nodeList": [
      {"name": "Area", "position": [0, 0, 4], "angle": [0, 0, 0], "scale": [1, 1, 1], "depth": 0,
       "templateObject": "Props/Box", "exData": [{"Name": "colorId", "type": "System.Int32", "value": "5"}],
       "isFirsrOfChild": true}]}}]}})");
  auto layout = engine::Resources::Load<engine::Template>("Level/Test/Level1");
  ASSERT_TRUE(layout);
  engine::GameObject* level = engine::Instantiate(layout);
  // The container builds itself when it starts, so a frame has to run before Area exists.
  Step();
  // Searched under the new level, because the fixture's own container is called Level1 too.
  engine::GameObject* area = Child(level->transform(), "Area");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->GetComponent<Marker>()->colorId, 5);
}

class AuthoredLayouts : public engine::testing::RuntimeFixture {};

TEST_F(AuthoredLayouts, TheFirstForkliftLevelBuildsCleanly) {
  auto layout = engine::Resources::Load<engine::Template>("Level/Forklift/Level1");
  ASSERT_TRUE(layout);
  engine::GameObject* level = engine::Instantiate(layout);
  auto* node = level->GetComponent<EasyPrefabNode>();
  ASSERT_NE(node, nullptr);
  // The test builds the level itself; with AutoCreat on, the level would build again when it
  // starts.
  node->AutoCreat = false;
  node->LoadAsset();
  // Records that cannot be built and parameter values that cannot be read are logged as errors, so
  // this covers both. A parameter without a matching field is logged only as Info and would not
  // show here.
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
  engine::Transform* props = level->transform()->Find("Props");
  ASSERT_NE(props, nullptr);
  EXPECT_NE(props->Find("Box1_Red"), nullptr);
  EXPECT_NE(props->Find("Box2_Blue"), nullptr);
  // Find also takes a path, here a child of Mission.
  EXPECT_NE(level->transform()->Find("Mission/Deliver1"), nullptr);
  EXPECT_NE(level->transform()->Find("Mission/Success"), nullptr);
}

}  // namespace layout_test
