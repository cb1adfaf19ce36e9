// The authoring scene tools on small hierarchies.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/editor/AnchorLocalPosition.h"
#include "tools/editor/ColorShow.h"
#include "tools/editor/GetColorData.h"
#include "tools/editor/MultipleRename.h"
#include "tools/editor/PivotBottomOffset.h"
#include "tools/editor/SceneObjectPrefabList.h"
#include "tools/editor/SnapTransformValue.h"
#include "tools/editor/TagsAndLayersFixer.h"
#include "tools/editor/TrashRandom.h"
#include "tools/editor/TriangleCounter.h"
#include "tools/utilities/TransformAdjust.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the authoring tools on tiny hierarchies built in code and reads back the names, positions,
// lists and flags they leave. A test makes its objects with Make, adds the tool as a component,
// fills in its public fields and then calls its methods directly. Where a tool lacks something it
// needs, such as a mesh, a parent, a label or a matching record, the test looks for an error in
// Log(). Several tests call one tool repeatedly on the same object, so later expectations build on
// the state left by earlier calls.
class SceneTools : public engine::testing::RuntimeFixture {
 protected:
  // Without a parent the object stays at the top of the hierarchy, which the orphan case in
  // TrashVariants relies on.
  GameObject* Make(const char* name, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent->transform(), false);
    return g;
  }
};

TEST_F(SceneTools, Snapping) {
  struct Case {
    float value, unit, snapped;
  } cases[] = {{0.8f, 0.5f, 1}, {0.75f, 0.5f, 0.5f}, {-0.75f, 0.5f, -0.5f}, {1.25f, 0.5f, 1},
               {0.33f, 0, 0.33f},  {0.33f, -1, 0.33f}, {2.6f, 1, 3}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SnapTransformValue::snapFloat(c.value, c.unit), c.snapped) << c.value;
  // No unit is set here, so the component's default applies; the expected values show two
  // decimals, 1.987 becoming 1.99.
  auto* snap = Make("s")->AddComponent<SnapTransformValue>();
  snap->transform()->SetLocalPosition({0.123f, 1.987f, -0.004f});
  snap->SnapValue();
  EXPECT_NEAR(snap->transform()->localPosition().x, 0.12f, 1e-5f);
  EXPECT_NEAR(snap->transform()->localPosition().y, 1.99f, 1e-5f);
}

// A "*" as oldName stands for the whole name, while a plain word is replaced wherever it occurs.
// With addTailMark the target is appended, and the second run on Wall shows that a mark already at
// the end is not added again.
TEST_F(SceneTools, Renaming) {
  struct Case {
    const char* name;
    const char* oldName;
    const char* target;
    bool tail;
    int times;
    const char* becomes;
  } cases[] = {{"Crate (3)", "*", "Box", false, 1, "Box"},
               {"Lamp_Old_Old", "Old", "New", false, 1, "Lamp_New_New"},
               {"Wall", "*", "_LOD0", true, 2, "Wall_LOD0"}};
  for (const Case& c : cases) {
    auto* r = Make(c.name)->AddComponent<MultipleRename>();
    r->oldName = c.oldName;
    r->targetName = c.target;
    r->addTailMark = c.tail;
    for (int i = 0; i < c.times; ++i) r->RenameGameObject();
    EXPECT_EQ(r->gameObject()->name(), c.becomes);
  }
  // Trailing spaces go, and so does a bracketed whole number, even a negative one. "(a)" is not a
  // number, so that name stays as it is.
  struct Trim {
    const char* name;
    const char* becomes;
  } trims[] = {{"Crate (2)", "Crate"}, {"Crate (a)", "Crate (a)"}, {"Crate  ", "Crate"}, {"Crate (-4) ", "Crate"}};
  for (const Trim& t : trims) {
    auto* r = Make(t.name)->AddComponent<MultipleRename>();
    r->RenameWithTrimDuplicationTrail();
    EXPECT_EQ(r->gameObject()->name(), t.becomes);
  }
}

// The parent's name decides how a variant appears: under Street the chosen child is cloned and
// stays inactive itself, under Factory_1 the child is switched on in place and no clone is made.
TEST_F(SceneTools, TrashVariants) {
  for (const char* parentName : {"Street", "Factory_1"}) {
    GameObject* parent = Make(parentName);
    GameObject* holder = Make("Trash", parent);
    for (const char* v : {"Can", "Bag", "Box"}) Make(v, holder)->SetActive(false);
    auto* trash = holder->AddComponent<TrashRandom>();
    trash->AddTrashTypes();
    // With three variants the highest index is 2, so 5 is clamped to 2, which is Box.
    trash->SetTrashType(5);
    EXPECT_EQ(trash->randomIndex, 2);
    GameObject* box = trash->trashTypes[2].Get();
    const bool inPlace = std::string(parentName) == "Factory_1";
    EXPECT_EQ(box->activeSelf(), inPlace) << parentName;
    EXPECT_EQ(GameObject::Find("Box(Clone)") != nullptr, !inPlace) << parentName;
    // The clone must be gone at once: the Factory_1 pass looks for the same name and expects to
    // find nothing.
    if (GameObject* copy = GameObject::Find("Box(Clone)")) engine::DestroyImmediate(copy);
    trash->SetTrashType(-1);
    EXPECT_EQ(trash->randomIndex, -1);
  }
  // The child gives this holder a variant to choose, so the missing parent is what stops it.
  auto* orphan = Make("Orphan")->AddComponent<TrashRandom>();
  Make("Only", orphan->gameObject());
  orphan->AddTrashTypes();
  orphan->SetTrashType(0);
  EXPECT_TRUE(Log().Contains("TrashRandom: the object has no parent", engine::LogLevel::Error));
}

// 36 indices make 12 triangles. The number after the colon is replaced, not appended, so Wall:120
// becomes Wall:12. With children the shared mesh counts once per object that uses it, 12 + 12 =
// 24.
TEST_F(SceneTools, TriangleCountInTheName) {
  GameObject* wall = Make("Wall:120");
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::vector<Vector3>(36, Vector3::Zero()));
  std::vector<int> tris(36);
  for (int i = 0; i < 36; ++i) tris[static_cast<size_t>(i)] = i;
  mesh->SetTriangles(tris);
  wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  Make("Brick", wall)->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto* counter = wall->AddComponent<TriangleCounter>();
  counter->CountTriangle();
  EXPECT_EQ(wall->name(), "Wall:12");
  counter->includeChildrend = true;
  counter->CountTriangle();
  EXPECT_EQ(wall->name(), "Wall:24");
}

TEST_F(SceneTools, PivotAndAnchor) {
  GameObject* rock = Make("Rock");
  rock->transform()->SetPosition({0, 5, 0});
  auto* pivot = rock->AddComponent<PivotBottomOffset>();
  // Measured before a mesh exists: the tool logs an error and lowest stays 0.
  pivot->CaculateOffset();
  EXPECT_TRUE(Log().Contains("PivotBottomOffset: no mesh to measure", engine::LogLevel::Error));
  EXPECT_EQ(pivot->lowest, 0);
  auto mesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);  // -0.5 .. 0.5
  rock->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  pivot->CaculateOffset();
  EXPECT_FLOAT_EQ(pivot->lowest, -0.5f);
  // The pivot is at height 5 and the lowest point 0.5 below it, at 4.5 in the world; the offset of
  // 5.5 is 5 - (-0.5).
  EXPECT_FLOAT_EQ(pivot->offset, 5.5f);
  pivot->SetGroudPosition();
  EXPECT_FLOAT_EQ(rock->transform()->position().y, 0.5f);  // the cube's bottom on the ground
  // The test never adds a TransformAdjust itself; it has to be on the rock by now, holding the
  // height from before the move.
  rock->GetComponent<TransformAdjust>()->UndoLastAdjust();
  EXPECT_FLOAT_EQ(rock->transform()->position().y, 5);

  GameObject* group = Make("Group");
  GameObject* child = Make("Child", group);
  child->transform()->SetLocalPosition({1, 0, 0});
  group->transform()->SetLocalPosition({2, 4, 6});
  auto* anchor = group->AddComponent<AnchorLocalPosition>();
  // The anchor works as a factor per axis: 1 keeps a coordinate and 0 clears it, so (2, 4, 6)
  // becomes (2, 0, 6). The child keeps its world position of (2 + 1, 4, 6) although its parent
  // dropped by 4.
  anchor->anchorValue = {1, 0, 1};
  anchor->SetToAnchorPositionWithoutChangeChildren();
  EXPECT_EQ(group->transform()->localPosition(), Vector3(2, 0, 6));
  EXPECT_EQ(child->transform()->position(), Vector3(3, 4, 6));
}

TEST_F(SceneTools, TemplateListByName) {
  auto tpl = [](const char* name) {
    auto t = std::make_shared<engine::Template>();
    t->SetName(name);
    return t;
  };
  auto* list = Make("Lists")->AddComponent<SceneObjectPrefabList>();
  auto laterCone = tpl("Cone");
  // The null entry and the repeated names are deliberate: lookup has to get past the null, and
  // sorting has to drop it.
  list->prefabs = {tpl("Cone"), nullptr, tpl("Barrel"), laterCone, tpl("Cone")};
  EXPECT_EQ(list->GetPrefab("Nothing"), nullptr);
  list->prefabs.pop_back();
  // Of the Cones at index 0 and 3 the later one wins. The last entry was removed after the
  // previous lookup, so the answer must follow the list as it is now.
  EXPECT_EQ(list->GetPrefab("Cone"), laterCone);
  list->SortPrefabList();
  ASSERT_EQ(list->prefabs.size(), 3u);
  EXPECT_EQ(list->prefabs[0]->name(), "Barrel");
  // Sorting leaves Barrel, Cone, Cone. Equal names stay in the list and are reported by their
  // places after the sort, 1 and 2.
  EXPECT_TRUE(Log().Contains("ListsError name Conflict with element index 1 and 2", engine::LogLevel::Error));
}

TEST_F(SceneTools, ColourReadOuts) {
  auto* data = Make("c")->AddComponent<GetColorData>();
  data->nowColor = {1, 0.5f, 0, 1};
  data->GetColor();
  // Channels are cut off, not rounded: 0.5 * 255 is 127.5 and gives 127.
  EXPECT_EQ(data->colordata, "255,127,0,255");
  auto* show = Make("Show")->AddComponent<ColorShow>();
  show->Reset();
  show->AddColorValueStringToText();
  show->ClearText();
  EXPECT_TRUE(Log().Contains("ColorShow: no text label", engine::LogLevel::Error));
  EXPECT_TRUE(show->colorList.empty());
  EXPECT_EQ(ColorValue().value, "255, 255, 255, 255");
}

TEST_F(SceneTools, TagsAndLayersComeBackByName) {
  const std::string layerName = engine::PhysicsLayers::LayerToName(10);
  // The layer is restored by its name, so layer 10 must have one for this test to mean anything.
  ASSERT_FALSE(layerName.empty());
  GameObject* root = Make("Street");
  GameObject* lamp = Make("Lamp", root);
  lamp->SetTag("Light");
  lamp->SetLayer(10);
  auto* fixer = root->AddComponent<TagsAndLayersFixer>();
  fixer->roots.emplace_back(root->transform());
  fixer->CacheTagsAndLayers();
  lamp->SetTag("Untagged");
  lamp->SetLayer(0);
  fixer->UseCacheTagsAndLayers();
  EXPECT_EQ(lamp->tag(), "Light");
  EXPECT_EQ(lamp->layer(), 10);
  // The cached data is found by the root's name. After the rename nothing matches, so an error is
  // logged and the lamp's layer stays 0.
  root->SetName("Avenue");
  lamp->SetLayer(0);
  fixer->UseCacheTagsAndLayers();
  EXPECT_TRUE(Log().Contains("Can not find Data of Avenue", engine::LogLevel::Error));
  EXPECT_EQ(lamp->layer(), 0);
}

}  // namespace
