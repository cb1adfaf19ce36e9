// The order of callbacks over a frame, which game code depends on.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"

using engine::GameObject;
using engine::testing::CallbackProbe;

namespace {

// Checks which callbacks a behaviour gets, in what order and in which frame, as it is created,
// enabled, disabled, moved through frames and destroyed. Most tests attach a CallbackProbe, which
// logs each callback as "object:Callback" in one list shared by all probes, then Step whole frames
// and compare the list. Because the list is shared, tests call Reset after their setup when setup
// callbacks would get in the way. Behaviours that act from inside their own callbacks cover
// changes made while the engine is walking its lists, and the Counting family covers how overrides
// are recognised.
class FrameOrder : public engine::testing::RuntimeFixture {};

// Drops each entry that contains the text anywhere, the object name included, and keeps the order
// of the rest. Tests strip "FixedUpdate" with it because a single 1/60 s frame is shorter than the
// 0.02 s fixed step, so whether one falls in it depends on the time already gathered.
std::vector<std::string> Without(const std::vector<std::string>& calls, const std::string& what) {
  std::vector<std::string> out;
  for (auto& c : calls)
    if (c.find(what) == std::string::npos) out.push_back(c);
  return out;
}

TEST_F(FrameOrder, CreationAndEnableAtAddStartBeforeFirstUpdate) {
  auto* g = GameObject::Create("a");
  g->AddComponent<CallbackProbe>();
  // Both have run before AddComponent returns, with no frame stepped; Start waits for the next
  // frame.
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  Step();
  auto calls = Without(CallbackProbe::Calls(), "FixedUpdate");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

struct Enabler : engine::Behaviour {
  ENGINE_TYPE(Enabler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  engine::Ref<CallbackProbe> other;
  void Update() override {
    if (other && !other->enabled()) other->SetEnabled(true);
  }
};

TEST_F(FrameOrder, ComponentEnabledMidFrameStartsNextFrame) {
  auto* g = GameObject::Create("b");
  auto* enabler = g->AddComponent<Enabler>();
  auto* probe = g->AddComponent<CallbackProbe>();
  // Disabled before any frame, so its Start is still owed when Enabler turns it on. The callbacks
  // of this setup are cleared by the Reset below.
  probe->SetEnabled(false);
  enabler->other = probe;
  CallbackProbe::Reset();
  Step();  // enabled during Update: no Update, LateUpdate or Start in this frame
  // OnEnable runs inside SetEnabled, but LateUpdate is held back as well, because the probe has
  // not started yet. A behaviour that has already started does get LateUpdate in the same frame,
  // as the Toggler test shows.
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"b:OnEnable"}));
  Step();
  auto calls = Without(CallbackProbe::Calls(), "FixedUpdate");
  EXPECT_EQ(calls, (std::vector<std::string>{"b:OnEnable", "b:Start", "b:Update", "b:LateUpdate"}));
  Step(3);
  EXPECT_EQ(CallbackProbe::CallsWith("Start").size(), 1u) << "Start runs once";
}

TEST_F(FrameOrder, InactiveObjectGetsCreationOnFirstActivation) {
  auto* g = GameObject::Create("c");
  g->SetActive(false);
  g->AddComponent<CallbackProbe>()->recordFrames = false;
  // Adding to an inactive object runs nothing. Awake comes with the first activation and is not
  // repeated by later ones, which give only OnDisable and OnEnable.
  EXPECT_TRUE(CallbackProbe::Calls().empty());
  g->SetActive(true);
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(CallbackProbe::Calls(), (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

// Expected steps are frames / 60 * timeScale / 0.02: 60 frames at scale 0.5 give 0.5 game seconds,
// so 25 steps.
struct FixedCase {
  float timeScale;
  int frames;
  int expectedFixedSteps;
};

class FixedSteps : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, CountFollowsScaledTime) {
  const auto& c = GetParam();
  auto* g = GameObject::Create("f");
  g->AddComponent<CallbackProbe>();
  engine::Time::SetTimeScale(c.timeScale);
  Step(c.frames);
  EXPECT_EQ(static_cast<int>(CallbackProbe::CallsWith("FixedUpdate").size()), c.expectedFixedSteps);
  // The colon matters: plain "Update" would also match "f:FixedUpdate" and "f:LateUpdate".
  EXPECT_EQ(static_cast<int>(CallbackProbe::CallsWith(":Update").size()), c.frames) << "Update runs at any scale";
}

// 60 frames of 1/60 s against the 0.02 s fixed step.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(FixedCase{1.0f, 60, 50}, FixedCase{0.5f, 60, 25}, FixedCase{0.0f, 60, 0},
                                           FixedCase{2.0f, 60, 100}));

TEST_F(FrameOrder, DestroyIsDeferredAndChildrenGoFirst) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->AddComponent<CallbackProbe>()->recordFrames = false;
  child->AddComponent<CallbackProbe>()->recordFrames = false;
  CallbackProbe::Reset();
  engine::Ref<GameObject> parentRef(parent), childRef(child);
  engine::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still answers until the end of the frame";
  EXPECT_TRUE(child->GetComponent<CallbackProbe>()->IsDestroyPending()) << "its subtree reads as going";
  // The whole subtree goes in two passes, each child first: every OnDisable, then every OnDestroy.
  // "Start" is filtered out below, so the test does not settle whether a pending object still
  // starts.
  Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(parentRef == nullptr);
  EXPECT_EQ(Without(CallbackProbe::Calls(), "Start"),
            (std::vector<std::string>{"child:OnDisable", "parent:OnDisable", "child:OnDestroy", "parent:OnDestroy"}));
}

// Destroying from inside callbacks must never touch freed memory (the sanitizer build checks it).
struct SelfDestroyer : engine::Behaviour {
  ENGINE_TYPE(SelfDestroyer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Method("Boom", &SelfDestroyer::Boom); }
  // 0 destroys nothing unless Boom is called, 1 destroys the own object from Update, 2 destroys
  // the parent from OnDestroy. In each case the destroy is the last statement, since this
  // component may be freed by it.
  int mode = 0;
  void Update() override {
    if (mode == 1) engine::DestroyImmediate(gameObject());
  }
  void Boom() { engine::DestroyImmediate(gameObject()); }
  void OnDestroy() override {
    if (mode == 2 && transform()->parent()) engine::DestroyImmediate(transform()->parent()->gameObject());
  }
};
ENGINE_TEST_TYPE(SelfDestroyer)

TEST_F(FrameOrder, DestroyInsideOwnCallbacksIsSafe) {
  auto* a = GameObject::Create("a");
  a->AddComponent<SelfDestroyer>()->mode = 1;
  // Gives the update walk another behaviour to go on with after a is freed in the middle of it;
  // the second frame then runs without a.
  GameObject::Create("b")->AddComponent<CallbackProbe>()->recordFrames = false;
  Step(2);

  auto* c = GameObject::Create("c");
  c->AddComponent<SelfDestroyer>();
  c->SendMessage("Boom");  // destroyed during its own message
  Step();

  auto* p = GameObject::Create("p");
  auto* k = GameObject::Create("k");
  k->transform()->SetParent(p->transform());
  k->AddComponent<SelfDestroyer>()->mode = 2;  // destroys its parent while the parent is being destroyed
  // Destroying p brings on k's OnDestroy, which calls DestroyImmediate on p again while the outer
  // call is still at work.
  engine::DestroyImmediate(p);
  Step();
  EXPECT_EQ(engine::GameObject::Find("p"), nullptr);
}

// Which frame callbacks a behaviour gets follows from its class: the ones it overrides, however it does.
struct Counting : engine::Behaviour {
  ENGINE_TYPE(Counting, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  int updates = 0, fixedUpdates = 0, lateUpdates = 0;
};

// Calling the base version must not make the class look as if it had no override: it still gets 60
// updates, 50 fixed steps and 60 late updates.
struct CallsTheBaseFirst : Counting {
  ENGINE_TYPE(CallsTheBaseFirst, Counting)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Update() override {
    Behaviour::Update();
    ++updates;
  }
  void FixedUpdate() override {
    Behaviour::FixedUpdate();
    ++fixedUpdates;
  }
  void LateUpdate() override {
    Behaviour::LateUpdate();
    ++lateUpdates;
  }
};

// Access does not affect virtual dispatch, so private overrides count like public ones. LateUpdate
// is not overridden and stays at 0.
struct PrivateOverrides : Counting {
  ENGINE_TYPE(PrivateOverrides, Counting)
 public:
  static void Reflect(engine::TypeInfo&) {}

 private:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

// Declares no callback of its own; the overrides it inherits must be found just the same.
struct InheritsTheOverrides : PrivateOverrides {
  ENGINE_TYPE(InheritsTheOverrides, PrivateOverrides)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

struct OnlyLate : Counting {
  ENGINE_TYPE(OnlyLate, Counting)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void LateUpdate() override { ++lateUpdates; }
};

// FrameCallbacksFromType adds these by name string instead of by template type, so a new row in
// its table needs its class listed here too.
ENGINE_TEST_TYPE(Counting)
ENGINE_TEST_TYPE(CallsTheBaseFirst)
ENGINE_TEST_TYPE(PrivateOverrides)
ENGINE_TEST_TYPE(InheritsTheOverrides)
ENGINE_TEST_TYPE(OnlyLate)

struct CallbackCase {
  const char* type;
  int updates, fixedUpdates, lateUpdates;  // over 60 frames of 1/60 s (50 fixed steps)
};

class FrameCallbacksFromType : public engine::testing::RuntimeFixture,
                               public ::testing::WithParamInterface<CallbackCase> {};

TEST_P(FrameCallbacksFromType, EveryOverrideRunsEveryFrame) {
  const auto& c = GetParam();
  // The cast holds only while every type in the table derives from Counting. A null result stays
  // null through it, and the assertion stops the test before it is used.
  auto* counting = static_cast<Counting*>(GameObject::Create("c")->AddComponent(c.type));
  ASSERT_NE(counting, nullptr);
  Step(60);
  EXPECT_EQ(counting->updates, c.updates);
  EXPECT_EQ(counting->fixedUpdates, c.fixedUpdates);
  EXPECT_EQ(counting->lateUpdates, c.lateUpdates);
  // Off and on again: back in the same lists.
  counting->SetEnabled(false);
  Step(6);
  counting->SetEnabled(true);
  Step(60);
  // Exact doubling covers two things: the 6 disabled frames add nothing, and the behaviour is not
  // listed twice on its return, which would give 180 instead of 120.
  EXPECT_EQ(counting->updates, 2 * c.updates);
  EXPECT_EQ(counting->lateUpdates, 2 * c.lateUpdates);
}

INSTANTIATE_TEST_SUITE_P(Types, FrameCallbacksFromType,
                         ::testing::Values(CallbackCase{"CallsTheBaseFirst", 60, 50, 60},
                                           CallbackCase{"PrivateOverrides", 60, 50, 0},
                                           CallbackCase{"InheritsTheOverrides", 60, 50, 0},
                                           CallbackCase{"OnlyLate", 0, 0, 60}, CallbackCase{"Counting", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.type); });

// Enabling and disabling others from an Update: the walk in progress neither calls a behaviour that left it nor one
// that joined it; the joiner runs from the next frame.
struct Toggler : engine::Behaviour {
  ENGINE_TYPE(Toggler, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  // Both must be set before armed is, as Update uses them without a null check.
  engine::Ref<CallbackProbe> enable, disable;
  bool armed = false;
  void Update() override {
    if (!armed) return;
    // Cleared first, so the switch happens in one frame only and later frames show its effect
    // undisturbed.
    armed = false;
    enable->SetEnabled(true);
    disable->SetEnabled(false);
  }
};
ENGINE_TEST_TYPE(Toggler)

TEST_F(FrameOrder, BehavioursEnabledOrDisabledDuringTheWalkWaitForTheNextFrame) {
  // Created first so that its Update comes before leaver's; otherwise leaver would already have
  // logged an Update in the frame under test.
  auto* toggler = GameObject::Create("t")->AddComponent<Toggler>();
  auto* joiner = GameObject::Create("joiner")->AddComponent<CallbackProbe>();
  auto* leaver = GameObject::Create("leaver")->AddComponent<CallbackProbe>();
  Step();  // every one started
  joiner->SetEnabled(false);
  toggler->enable = joiner;
  toggler->disable = leaver;
  toggler->armed = true;
  CallbackProbe::Reset();
  Step();
  // leaver is dropped although its turn had not come, and joiner is not added to the walk already
  // under way.
  EXPECT_TRUE(CallbackProbe::CallsWith(":Update").empty());
  EXPECT_EQ(CallbackProbe::CallsWith("LateUpdate"), (std::vector<std::string>{"joiner:LateUpdate"}))
      << "the late walk had not begun: the joiner is in it";
  CallbackProbe::Reset();
  Step();
  EXPECT_EQ(CallbackProbe::CallsWith(":Update"), (std::vector<std::string>{"joiner:Update"}));
}

}  // namespace

namespace {

// Editing a scene file: objects are as authored, active included, but nothing of theirs runs, and a destroy is at once.
TEST_F(FrameOrder, TheEditingModeRunsNoCallbackAndDestroysAtOnce) {
  CallbackProbe::Reset();
  // Set before anything is created, so the new objects get no Awake or OnEnable even though they
  // read as active and enabled.
  runtime().SetEditing(true);
  auto* g = GameObject::Create("edited");
  auto* probe = g->AddComponent<CallbackProbe>();
  auto* child = GameObject::Create("child");
  child->transform()->SetParent(g->transform());
  EXPECT_TRUE(g->activeInHierarchy());
  EXPECT_TRUE(probe->enabled());
  EXPECT_TRUE(CallbackProbe::Calls().empty());
  engine::Ref<GameObject> gone(child);
  engine::Destroy(child);
  // No Step in between: in this mode Destroy frees the child and unlinks it from its parent before
  // returning, while in play the reference would hold until the end of the frame.
  EXPECT_FALSE(gone);
  EXPECT_EQ(g->transform()->childCount(), 0);
  runtime().SetEditing(false);
}

}  // namespace
