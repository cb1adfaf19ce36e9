// Live lists of one kind of behaviour: who is in them as behaviours are enabled, disabled, deactivated and
// destroyed, in creation order, and what a walk sees when its callbacks change the list under it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/LiveList.h"
#include "engine/object/ObjectHost.h"
#include "engine/testing/RuntimeFixture.h"

namespace live_list_test {

using engine::Behaviour;
using engine::GameObject;
using engine::LiveList;
using engine::LiveLists;

// The tracked kind; a walk calls its hook, which a test sets to change the world mid-walk.
class Tracked : public Behaviour {
  ENGINE_TYPE(Tracked, Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  std::function<void(Tracked*)> onVisit;
};
ENGINE_TEST_TYPE(Tracked)

class TrackedDerived : public Tracked {
  ENGINE_TYPE(TrackedDerived, Tracked)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(TrackedDerived)

class Untracked : public Behaviour {
  ENGINE_TYPE(Untracked, Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(Untracked)

int TrackedKind() {
  static const int kind = LiveLists::Kind([](const engine::TypeInfo& t) { return t.IsA(Tracked::StaticType()); });
  return kind;
}

class LiveListTest : public engine::testing::RuntimeFixture {
 protected:
  LiveList& List() { return LiveLists::For(*engine::ObjectHost::Current()).Of(TrackedKind()); }
  Tracked* Make(const std::string& name, GameObject* parent = nullptr) {
    auto* g = GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent->transform());
    return g->AddComponent<Tracked>();
  }
  // The names a walk visits, in order.
  std::vector<std::string> Walk() {
    std::vector<std::string> out;
    List().ForEach<Tracked>([&](Tracked* t) {
      out.push_back(t->name());
      if (t->onVisit) t->onVisit(t);
    });
    return out;
  }
  using Names = std::vector<std::string>;
};

using Abc = std::vector<Tracked*>;
struct Change {
  const char* what;
  std::function<void(Abc&)> apply;  // on a, b, c (b's object is a child of a's)
  std::vector<std::string> after;
};

class LiveListChanges : public LiveListTest, public ::testing::WithParamInterface<Change> {};

TEST_P(LiveListChanges, FollowTheLifecycle) {
  auto* a = Make("a");
  auto* b = Make("b", a->gameObject());
  auto* c = Make("c");
  List();  // made now, so the changes below are kept rather than found by a walk of the scene
  std::vector<Tracked*> abc{a, b, c};
  GetParam().apply(abc);
  EXPECT_EQ(Walk(), GetParam().after);
  EXPECT_EQ(List().size(), GetParam().after.size());
  // What walking the scenes finds, the way the list is filled when it is made.
  Names found;
  for (Tracked* t : engine::FindObjectsOfType<Tracked>())
    if (t->isActiveAndEnabled()) found.push_back(t->name());
  EXPECT_EQ(found, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LiveListChanges,
    ::testing::Values(
        Change{"Nothing", [](Abc&) {}, {"a", "b", "c"}},
        Change{"Disabled", [](Abc& t) { t[1]->SetEnabled(false); }, {"a", "c"}},
        Change{"DisabledAndEnabledAgain",
               [](Abc& t) {
                 t[0]->SetEnabled(false);
                 t[0]->SetEnabled(true);
               },
               {"a", "b", "c"}},
        Change{"ParentDeactivated", [](Abc& t) { t[0]->gameObject()->SetActive(false); }, {"c"}},
        Change{"ParentBackActive",
               [](Abc& t) {
                 t[0]->gameObject()->SetActive(false);
                 t[0]->gameObject()->SetActive(true);
               },
               {"a", "b", "c"}},
        Change{"DisabledWhileInactiveStaysOut",
               [](Abc& t) {
                 t[0]->gameObject()->SetActive(false);
                 t[1]->SetEnabled(false);
                 t[0]->gameObject()->SetActive(true);
               },
               {"a", "c"}},
        Change{"DestroyedNow", [](Abc& t) { engine::DestroyImmediate(t[2]); }, {"a", "b"}},
        Change{"ObjectDestroyedNowWithItsChild", [](Abc& t) { engine::DestroyImmediate(t[0]->gameObject()); }, {"c"}},
        Change{"OtherKindsAndDerivedOnes",
               [](Abc& t) {
                 t[2]->gameObject()->AddComponent<Untracked>();
                 GameObject::Create("d")->AddComponent<TrackedDerived>();
               },
               {"a", "b", "c", "d"}},
        Change{"ReEnabledInCreationOrder",
               [](Abc& t) {
                 for (auto* x : t) x->SetEnabled(false);
                 for (int i = 2; i >= 0; --i) t[static_cast<size_t>(i)]->SetEnabled(true);
               },
               {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LiveListTest, MadeLateTheListHoldsWhatIsAlreadyLiveAndKeepsUpAfter) {
  auto* a = Make("a");
  auto* b = Make("b");
  auto* inactive = GameObject::Create("asleep");
  inactive->SetActive(false);
  inactive->AddComponent<Tracked>();
  b->SetEnabled(false);
  EXPECT_EQ(Walk(), (Names{"a"}));
  b->SetEnabled(true);
  inactive->SetActive(true);
  engine::Destroy(a);
  EXPECT_EQ(Walk(), (Names{"a", "b", "asleep"}));  // a deferred destroy goes at the end of the frame
  Step();
  EXPECT_EQ(Walk(), (Names{"b", "asleep"}));
}

TEST_F(LiveListTest, AWalkSurvivesItsCallbacksChangingTheList) {
  auto* a = Make("a");
  auto* b = Make("b");
  auto* c = Make("c");
  auto* d = Make("d");
  // a destroys c at once and disables then enables d: c is skipped, d, back before its turn, is visited; b adds e,
  // which waits for the next walk.
  a->onVisit = [&](Tracked*) {
    engine::DestroyImmediate(c->gameObject());
    d->SetEnabled(false);
    d->SetEnabled(true);
  };
  int made = 0;
  b->onVisit = [&](Tracked*) {
    if (!made++) Make("e");
  };
  EXPECT_EQ(Walk(), (Names{"a", "b", "d"}));
  a->onVisit = nullptr;
  EXPECT_EQ(Walk(), (Names{"a", "b", "d", "e"}));
  // A walk inside a walk sees the same members; a joiner waits for the outer one to end too.
  Names inner;
  a->onVisit = [&](Tracked*) {
    Make("f");
    List().ForEach<Tracked>([&](Tracked* t) { inner.push_back(t->name()); });
  };
  EXPECT_EQ(Walk(), (Names{"a", "b", "d", "e"}));
  EXPECT_EQ(inner, (Names{"a", "b", "d", "e"}));
  a->onVisit = nullptr;
  EXPECT_EQ(Walk(), (Names{"a", "b", "d", "e", "f"}));
}

TEST_F(LiveListTest, ManyLeavingAtOnceKeepTheRestInOrder) {
  std::vector<Tracked*> all;
  for (int i = 0; i < 200; ++i) all.push_back(Make("n" + std::to_string(i)));
  List();
  for (int i = 0; i < 200; ++i)
    if (i % 3 != 0) engine::DestroyImmediate(all[static_cast<size_t>(i)]->gameObject());
  Names expected;
  for (int i = 0; i < 200; i += 3) expected.push_back("n" + std::to_string(i));
  EXPECT_EQ(Walk(), expected);
  EXPECT_EQ(List().size(), expected.size());
}

}  // namespace live_list_test
