// The utility functions and the per-scene singleton base.
#include <gtest/gtest.h>

#include "core/data/DataKeys.h"
#include "core/util/QuarnetMethod.h"
#include "core/util/Singleton.h"
#include "engine/testing/RuntimeFixture.h"

namespace util_test {

// The smallest concrete singleton. The base takes the derived type as its template argument, so
// the instance tested here belongs to OnlyOne alone.
class OnlyOne : public Pelvoz::Singleton<OnlyOne> {
  ENGINE_TYPE(OnlyOne, Pelvoz::Singleton<OnlyOne>)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(OnlyOne)

class Utilities : public engine::testing::RuntimeFixture {};

struct Grouping {
  const char* text;
  int count;
  const char* separator;
  const char* expected;
};

class SeparatedNumbers : public ::testing::TestWithParam<Grouping> {};

// Separators go in from the right, one after every count characters, and only in the part before
// the last dot. From that dot on the text is copied unchanged.
TEST_P(SeparatedNumbers, GroupLeftOfTheLastDot) {
  const Grouping& g = GetParam();
  EXPECT_EQ(QuarnetMethod::ToSeparatedNumber(g.text, g.count, g.separator), g.expected);
}

// In 12345.6789 the part before the last dot is 12345, which gives 12,345 and then .6789. In
// 1.2.34567 that part is 1.2, just three characters, so nothing is inserted. A minus sign counts
// as a character: -123 has four and becomes -,123. A count of 0 leaves the text as it is, and an
// empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, SeparatedNumbers,
                         ::testing::Values(Grouping{"1234567", 3, ",", "1,234,567"},
                                           Grouping{"1000000", 3, ",", "1,000,000"}, Grouping{"999", 3, ",", "999"},
                                           Grouping{".5", 3, ",", ".5"}, Grouping{"12345.6789", 3, ",", "12,345.6789"},
                                           Grouping{"1.2.34567", 3, ",", "1.2.34567"},
                                           Grouping{"-1234", 3, ",", "-1,234"}, Grouping{"-123", 3, ",", "-,123"},
                                           Grouping{"123456", 2, " ", "12 34 56"}, Grouping{"123456", 0, ",", "123456"},
                                           Grouping{"", 3, ",", ""}));

TEST_F(Utilities, ClearNullItemKeepsTheOrderOfTheLiving) {
  auto* a = engine::GameObject::Create("a");
  auto* dead = engine::GameObject::Create("dead");
  auto* b = engine::GameObject::Create("b");
  // Two kinds of empty entry: one that was null from the start, and one whose object is destroyed
  // before the call. Both have to go.
  std::vector<engine::Ref<engine::GameObject>> list{a, nullptr, dead, b};
  // Destroyed at once, not at the end of the frame, so the reference is already dead when the list
  // is cleaned.
  engine::DestroyImmediate(dead);
  QuarnetMethod::ClearNullItem(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Get(), a);
  EXPECT_EQ(list[1].Get(), b);
}

TEST_F(Utilities, SortByNameBothWays) {
  std::vector<engine::Ref<engine::GameObject>> list{engine::GameObject::Create("b"), engine::GameObject::Create("c"),
                                                    engine::GameObject::Create("a")};
  // The flag means descending: false gives a to z, true gives z to a.
  QuarnetMethod::SortByName(list, false);
  EXPECT_EQ(list[0]->name() + list[1]->name() + list[2]->name(), "abc");
  QuarnetMethod::SortByName(list, true);
  EXPECT_EQ(list[0]->name() + list[1]->name() + list[2]->name(), "cba");
}

TEST_F(Utilities, ParseEumnIgnoresCaseAndThrowsOnStrangers) {
  EXPECT_EQ(QuarnetMethod::ParseEumn<ModeDataDataKeys>("mode_truck"), ModeDataDataKeys::Mode_Truck);
  EXPECT_THROW(QuarnetMethod::ParseEumn<ModeDataDataKeys>("Mode_Boat"), std::invalid_argument);
}

TEST_F(Utilities, PathsNameTheRootOnlyWhenAsked) {
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  auto* c = engine::GameObject::Create("C");
  b->transform()->SetParent(a->transform());
  c->transform()->SetParent(b->transform());
  // Without the root, the path starts at the root's child. The root itself would then have an
  // empty path, so its own name is returned instead, as the last case shows.
  EXPECT_EQ(QuarnetMethod::GetPath(c->transform(), false), "B/C");
  EXPECT_EQ(QuarnetMethod::GetPath(c->transform(), true), "A/B/C");
  EXPECT_EQ(QuarnetMethod::GetPath(a->transform(), false), "A");
}

struct LayerCase {
  int layer;
  unsigned mask;
  bool inside;
};

class LayerMasks : public Utilities, public ::testing::WithParamInterface<LayerCase> {};

// A layer is inside when the bit with its number is set in the mask: layer 4 matches 1 << 4, which
// is 16, and layer 10 does not.
TEST_P(LayerMasks, TestTheLayersBit) {
  auto* g = engine::GameObject::Create("g");
  g->SetLayer(GetParam().layer);
  EXPECT_EQ(QuarnetMethod::IsInLayerMask(g, static_cast<int>(GetParam().mask)), GetParam().inside);
}

// Layer 31 is the edge case. Its bit is the sign bit once the mask is cast to int, so the mask is
// negative and must still match, while 0x7fffffff has every bit except that one.
INSTANTIATE_TEST_SUITE_P(Bits, LayerMasks,
                         ::testing::Values(LayerCase{0, 1u, true}, LayerCase{4, 1u << 4, true},
                                           LayerCase{10, 1u << 4, false}, LayerCase{31, 1u << 31, true},
                                           LayerCase{31, 0x7fffffffu, false}, LayerCase{22, 0xffffffffu, true}));

TEST_F(Utilities, SetsTheLayerOfADescendantsOnlyWhenAsked) {
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  QuarnetMethod::SetGameObjectLayer(root, 18, false);
  // The child keeps the default layer 0, because the first call touched the root alone.
  EXPECT_EQ(child->layer(), 0);
  QuarnetMethod::SetGameObjectLayer(root, 22, true);
  EXPECT_EQ(root->layer(), 22);
  EXPECT_EQ(child->layer(), 22);
}

TEST_F(Utilities, ComponentsByTypeNameDepthFirstOnePerObject) {
  using engine::testing::CallbackProbe;
  auto* root = engine::GameObject::Create("root");
  auto* first = engine::GameObject::Create("first");
  auto* deep = engine::GameObject::Create("deep");
  auto* hidden = engine::GameObject::Create("hidden");
  first->transform()->SetParent(root->transform());
  deep->transform()->SetParent(first->transform());
  hidden->transform()->SetParent(root->transform());
  // The root gets two probes, and only this first one may appear in the results, since each object
  // gives at most one component.
  CallbackProbe* r1 = root->AddComponent<CallbackProbe>();
  root->AddComponent<CallbackProbe>();
  CallbackProbe* d = deep->AddComponent<CallbackProbe>();
  CallbackProbe* h = hidden->AddComponent<CallbackProbe>();
  hidden->SetActive(false);

  // The hidden object is inactive and is skipped. The root's probe comes before the deeper one
  // because a parent is visited before its children, and first, which has no probe, is still
  // searched through.
  auto active = QuarnetMethod::GetComponentsInChildren(root, "CallbackProbe", false);
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0].Get(), r1);
  EXPECT_EQ(active[1].Get(), d);
  auto all = QuarnetMethod::GetComponentsInChildren(root, "CallbackProbe", true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].Get(), h);
  EXPECT_EQ(QuarnetMethod::GetComponentInChildren(first, "CallbackProbe", false), d);
  // The start object follows the same rule as its descendants: an inactive one gives nothing
  // unless inactive objects are asked for.
  EXPECT_EQ(QuarnetMethod::GetComponentInChildren(hidden, "CallbackProbe", false), nullptr);
  EXPECT_EQ(QuarnetMethod::GetComponentInChildren(hidden, "CallbackProbe", true), h);
  // A base type's name finds the derived components too.
  auto behaviours = QuarnetMethod::GetComponentsInChildren(root, "Behaviour", true);
  ASSERT_EQ(behaviours.size(), 3u);
  EXPECT_EQ(behaviours[0].Get(), r1);

  // An empty type name finds nothing and logs an error; it does not match every component.
  EXPECT_TRUE(QuarnetMethod::GetComponentsInChildren(root, "", true).empty());
  EXPECT_TRUE(Log().Contains("is NUll", engine::LogLevel::Error));
}

TEST_F(Utilities, DestroyObjectAtTheEndOfTheFrameOrLogsNone) {
  auto* g = engine::GameObject::Create("doomed");
  engine::Ref<engine::GameObject> ref(g);
  QuarnetMethod::DestroyObject(g);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  Step();
  EXPECT_FALSE(ref);
  QuarnetMethod::DestroyObject(nullptr);
  EXPECT_TRUE(Log().Contains("Destroy Target Object is NULL", engine::LogLevel::Error));
}

// The first instance keeps its place, and the newcomer's whole object goes, not just the
// component. That happens by the next frame, so the test steps before it looks at the reference.
TEST_F(Utilities, ASecondSingletonDestroysItsObject) {
  auto* first = engine::GameObject::Create("first")->AddComponent<OnlyOne>();
  engine::Ref<engine::GameObject> second(engine::GameObject::Create("second"));
  second->AddComponent<OnlyOne>();
  EXPECT_EQ(OnlyOne::Instance(), first);
  Step();
  EXPECT_FALSE(second);
  // Destroying the holder clears the instance, which lets a later component take the place.
  // Without that, an instance from an unloaded scene would block its successor.
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(OnlyOne::Instance(), nullptr);
  auto* later = engine::GameObject::Create("later")->AddComponent<OnlyOne>();
  EXPECT_EQ(OnlyOne::Instance(), later);
}

}  // namespace util_test
