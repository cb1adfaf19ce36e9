// The object selector and its conditions on small hierarchies.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/editor/GameObjectSelector.h"
#include "tools/editor/MaterialReplace.h"
#include "tools/editor/SelectorNameCondition.h"
#include "tools/editor/SelectorRendererCondition.h"
#include "tools/editor/SelectorTagAndLayerCondition.h"
#include "tools/editor/SelectorTransformCondition.h"

namespace {

using engine::GameObject;
using engine::Material;

// Checks how a selector gathers objects below its roots and how conditions then thin out that
// list. SearchType fills the selector's results; a condition bound to the selector removes entries
// from that same list, so culls add up until the next search. CullResultWithResearch searches
// afresh before it culls, while CullResult works on what is left. MaterialReplace comes last in
// the chain and changes materials on the objects its renderer condition has kept. Most
// expectations compare names in result order, because the order is part of the behaviour.
class Selector : public engine::testing::RuntimeFixture {
 protected:
  GameObject* Child(const char* name, GameObject* parent) {
    GameObject* g = GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent->transform(), false);
    return g;
  }
  // A selector on `root`, searching `type`, and a condition of type C bound to it.
  template <class C>
  C* On(GameObject* root, const char* type = nullptr) {
    auto* s = root->AddComponent<GameObjectSelector>();
    // The selector is added before the condition, because the condition's Reset is what binds
    // targetSelector to it. The type name is set after the selector's Reset so that the defaults
    // cannot overwrite it.
    s->Reset();
    auto* c = root->AddComponent<C>();
    c->Reset();
    if (type) s->targetTypeName = type;
    return c;
  }
  std::vector<std::string> Names(const GameObjectSelector* s) {
    std::vector<std::string> out;
    for (const auto& r : s->results) out.push_back(r->gameObject()->name());
    return out;
  }
};

// Children come right after their parent, so B1 stands before Off. Without inactive objects the
// whole branch below Off is left out, even Under, whose own flag is still on.
TEST_F(Selector, SearchWalksRootsDepthFirst) {
  GameObject* root = Child("Root", nullptr);
  Child("A", root);
  GameObject* b = Child("B", root);
  Child("B1", b);
  GameObject* off = Child("Off", root);
  Child("Under", off);
  off->SetActive(false);
  auto* s = root->AddComponent<GameObjectSelector>();
  // Reset already enters this object as the first root, which is why the null added below is
  // reported at index 1.
  s->Reset();
  s->includeInactive = false;
  s->SearchType();
  EXPECT_EQ(Names(s), (std::vector<std::string>{"Root", "A", "B", "B1"}));
  s->includeInactive = true;
  s->roots.emplace_back(nullptr);
  s->roots.emplace_back(b->transform());
  s->SearchType();
  // The second search replaces the old results. The null root is logged and passed over, and B,
  // being a root of its own as well as a child of Root, is listed twice together with B1.
  EXPECT_EQ(Names(s), (std::vector<std::string>{"Root", "A", "B", "B1", "Off", "Under", "B", "B1"}));
  EXPECT_TRUE(Log().Contains("Null Root Item Elemnt At Index1", engine::LogLevel::Error));
  SelectorCondition::CullDuplicateItems(s->results);
  // Of two equal entries the later one stays, so B and B1 keep their places at the end.
  EXPECT_EQ(Names(s), (std::vector<std::string>{"Root", "A", "Off", "Under", "B", "B1"}));
}

// The three two-material objects are neighbours in the results. If the loop moved on after a
// removal without allowing for the shift, Two2 would slip into the place of Two1 and survive the
// first case. With both flags set, either kind is kept. Root has no renderer and drops out in each
// case.
TEST_F(Selector, BackToBackRemovalsSkipNothing) {
  auto a = std::make_shared<Material>(), b = std::make_shared<Material>();
  struct Case {
    bool single, multi;
    std::vector<std::string> left;
  } cases[] = {{true, false, {"One"}}, {false, true, {"Two1", "Two2", "Two3"}}, {true, true, {"Two1", "Two2", "Two3", "One"}}};
  for (const Case& c : cases) {
    GameObject* root = Child("Root", nullptr);
    for (const char* name : {"Two1", "Two2", "Two3"}) Child(name, root)->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({a, b});
    Child("One", root)->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({a});
    auto* cond = On<SelectorRendererCondition>(root);
    cond->requireSingleMatetrial = c.single;
    cond->requireMultiMatetrial = c.multi;
    cond->CullResultWithResearch();
    EXPECT_EQ(Names(cond->targetSelector.Get()), c.left) << c.single << c.multi;
    engine::DestroyImmediate(root);
  }
}

TEST_F(Selector, NamesAndTags) {
  GameObject* root = Child("Root", nullptr);
  GameObject* lamp = Child("StreetLamp_02", root);
  GameObject* road = Child("Road", root);
  // The tags Car, CarBody and car test the match below: "Car" also hits CarBody, but not the
  // lower-case car.
  Child("Bulb", lamp)->SetTag("Car");
  Child("Sign", road)->SetTag("CarBody");
  Child("Post", lamp)->SetTag("car");
  auto* names = On<SelectorNameCondition>(root);
  // Keywords for the parent's name ignore case: "lamp" matches StreetLamp_02. Tags are compared
  // with case.
  names->parentKeyWords = {"lamp"};
  names->CullResultWithResearch();
  // Under the lamp, or without a parent: kept; under Root or Road: gone.
  EXPECT_EQ(Names(names->targetSelector.Get()), (std::vector<std::string>{"Root", "Bulb", "Post"}));

  // The selector already sits on root, so this condition is added without On and its Reset binds
  // to the existing one.
  auto* tags = root->AddComponent<SelectorTagAndLayerCondition>();
  tags->Reset();
  tags->exceptTags = {"Car"};
  // The fresh search brings back StreetLamp_02 and Road, which the name condition had removed.
  // Bulb and Sign then go for their tags.
  tags->CullResultWithResearch();
  EXPECT_EQ(Names(tags->targetSelector.Get()), (std::vector<std::string>{"Root", "StreetLamp_02", "Post", "Road"}));
  // Both layer masks 0: no layer test.
  const size_t before = tags->targetSelector->results.size();
  tags->exceptTags.clear();
  tags->CullResult();
  EXPECT_EQ(tags->targetSelector->results.size(), before);
  // The mask has one bit per layer, so 1 << 3 accepts layer 3. Moving the lamp there does not move
  // its children, so Post is dropped.
  tags->expectLayers = 1 << 3;
  lamp->SetLayer(3);
  tags->CullResult();
  EXPECT_EQ(Names(tags->targetSelector.Get()), (std::vector<std::string>{"StreetLamp_02"}));
}

// A flag of 1 keeps values above the target and -1 keeps those below it: scale 3 passes 2, an
// angle of 30 passes 20, and a position of 0 is below 1. A flag of 2 is neither, and nothing is
// kept.
TEST_F(Selector, TransformTests) {
  GameObject* root = Child("Root", nullptr);
  GameObject* a = Child("A", root);
  GameObject* b = Child("B", root);
  a->transform()->SetLocalScale({1, 1, 3});
  b->transform()->SetLocalEulerAngles({0, 0, 30});
  auto* cond = On<SelectorTransformCondition>(root);
  struct Case {
    void (SelectorTransformCondition::*test)();
    float value;
    int flag;
    std::vector<std::string> left;
  } cases[] = {
      {&SelectorTransformCondition::CullTranformLocalScaleZ, 2, 1, {"A"}},
      {&SelectorTransformCondition::CullTranformLocalRotationZ, 20, 1, {"B"}},
      {&SelectorTransformCondition::CullTranformLocalPositionX, 1, -1, {"Root", "A", "B"}},
      {&SelectorTransformCondition::CullTranformLocalPositionX, 0, 2, {}},
  };
  for (const Case& c : cases) {
    // Each test shortens the shared results, so every case has to start from a new search.
    cond->targetSelector->SearchType();
    cond->targetValue = c.value;
    cond->flag = c.flag;
    (cond->*c.test)();
    EXPECT_EQ(Names(cond->targetSelector.Get()), c.left) << c.value << " " << c.flag;
  }
  // Neither a selector nor a Reset here, so the condition is unbound; it must log this and not
  // reach for results.
  auto* lonely = Child("Lonely", nullptr)->AddComponent<SelectorTransformCondition>();
  lonely->CullTranformLocalScaleX();
  EXPECT_TRUE(Log().Contains("no selector", engine::LogLevel::Error));
}

TEST_F(Selector, MaterialPairsApplyInOrder) {
  auto a = std::make_shared<Material>(), b = std::make_shared<Material>(), c = std::make_shared<Material>();
  GameObject* root = Child("Root", nullptr);
  auto* r = Child("R", root)->AddComponent<engine::MeshRenderer>();
  r->SetSharedMaterials({a, b, c});
  auto* cond = On<SelectorRendererCondition>(root);
  auto* replace = root->AddComponent<MaterialReplace>();
  replace->Reset();
  // Replace works on the results gathered here. The second Replace below uses them again without
  // another search.
  cond->CullResultWithResearch();
  replace->oldMaterials = {a, b};
  replace->newMaterials = {b, c};
  replace->Replace();
  // The pairs run one after another over the result of the one before: a, b, c becomes b, b, c and
  // then c, c, c. Applied all at once they would give b, c, c.
  EXPECT_EQ(r->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{c, c, c}));
  // Fewer new than old: the pairs it has.
  r->SetSharedMaterials({a, b});
  replace->newMaterials = {c};
  replace->Replace();
  // One new material against two old ones makes a single pair, a to c, so b stays.
  EXPECT_EQ(r->sharedMaterials(), (std::vector<std::shared_ptr<Material>>{c, b}));
  auto* unbound = Child("Unbound", nullptr)->AddComponent<MaterialReplace>();
  unbound->Replace();
  EXPECT_TRUE(Log().Contains("MaterialReplace: no renderer condition", engine::LogLevel::Error));
}

TEST_F(Selector, StaticHelpers) {
  EXPECT_EQ(GameObjectSelector::GetFilterStr(GameObjectSelector::AssetType::All), "t:object");
  EXPECT_EQ(GameObjectSelector::GetFilterStr(GameObjectSelector::AssetType::Mesh), "t:Mesh");
  // The overload for type names takes the part after the last dot and ends with a space, unlike
  // the one for AssetType. GameObject becomes Prefab, and a type it does not know still gives a
  // filter.
  EXPECT_EQ(GameObjectSelector::GetFilterStr("Engine.Mesh"), "t:Mesh ");
  EXPECT_EQ(GameObjectSelector::GetFilterStr("Engine.GameObject"), "t:Prefab ");
  EXPECT_EQ(GameObjectSelector::GetFilterStr("Game.Unheard"), "t:Unheard ");
  EXPECT_TRUE(GameObjectSelector::IsSubAssetType("Engine.Sprite"));
  EXPECT_FALSE(GameObjectSelector::IsSubAssetType("Engine.Unheard"));
  // An old count after the colon is replaced, also with spaces and a sign around it: "Crate: -2 "
  // becomes Crate:0. "A" is no number, so the count is added behind it.
  struct Rename {
    const char* name;
    int children;
    const char* becomes;
  } renames[] = {{"Crate:7", 3, "Crate:3"}, {"Crate", 0, "Crate:0"}, {"Crate:A", 1, "Crate:A:1"}, {"Crate: -2 ", 0, "Crate:0"}};
  for (const Rename& r : renames) {
    GameObject* g = Child(r.name, nullptr);
    for (int i = 0; i < r.children; ++i) Child("c", g);
    GameObjectSelector::RenameWithChildCount(g);
    EXPECT_EQ(g->name(), r.becomes);
  }
  GameObject* root = Child("Root", nullptr);
  GameObject* first = Child("First", root);
  Child("Middle", root);
  GameObject* last = Child("Last", root);
  // Root has three children; 3 gives the last and 0 the first.
  EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(root->transform(), 3), last);
  EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(root->transform(), 0), first);
  EXPECT_EQ(GameObjectSelector::GetRootParent(first->transform(), last->transform()), root->transform());
}

}  // namespace
