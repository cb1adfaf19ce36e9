// Changes to the object tree made from inside lifecycle callbacks and event handlers. While the engine runs an
// object's destroy callbacks the object is busy: the change is refused with one error naming the deferred way, and
// nothing else is lost. Everywhere else the change is made. An object made while a scene or the whole game goes is
// kept into the next scene or destroyed with its callbacks. Either way no freed memory is touched (the sanitizer
// build runs this table).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

enum class Hook {
  Awake,
  OnEnable,
  Start,
  Update,
  LateUpdate,
  DisableOnDeactivate,
  DisableOnObjectDestroy,
  DestroyOnObjectDestroy,
  DestroyOnComponentDestroy,
  EventHandler,
  DestroyOnSingleSceneLoad,  // the scene self is in is replaced by another
  DestroyOnRuntimeTeardown,  // the game shuts down
};

enum class Change { AddComponent, ParentNewChild, ReplaceTransform, DestroySelfNow, DestroyParentNow, CreateStarter };

struct Marker : engine::Behaviour {
  ENGINE_TYPE(Marker, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(Marker)

struct WideTransform : engine::Transform {
  ENGINE_TYPE(WideTransform, engine::Transform)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
ENGINE_TEST_TYPE(WideTransform)

// Made on a new root object of its own: counts its Start and its destroy callback.
struct Starter : engine::Behaviour {
  ENGINE_TYPE(Starter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static inline int starts = 0, destroys = 0;
  void Start() override { ++starts; }
  void OnDestroy() override { ++destroys; }
};
ENGINE_TEST_TYPE(Starter)

// Makes one change to its own object (or its parent) from one callback, once.
struct TreeChanger : engine::Behaviour {
  ENGINE_TYPE(TreeChanger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  // Read at construction, so the change can also be made from the creation callback.
  static inline Hook nextHook = Hook::Update;
  static inline Change nextChange = Change::AddComponent;
  static inline bool laterHandlerRan = false;

  TreeChanger() : hook(nextHook), change(nextChange) {}
  void Awake() override {
    if (hook == Hook::EventHandler) {
      poked.Subscribe([this] { Apply(); });
      poked.Subscribe([] { laterHandlerRan = true; });
    }
    At(Hook::Awake);
  }
  void OnEnable() override { At(Hook::OnEnable); }
  void Start() override { At(Hook::Start); }
  void Update() override { At(Hook::Update); }
  void LateUpdate() override { At(Hook::LateUpdate); }
  void OnDisable() override { At(Hook::DisableOnDeactivate, Hook::DisableOnObjectDestroy); }
  void OnDestroy() override {
    At(Hook::DestroyOnObjectDestroy, Hook::DestroyOnComponentDestroy);
    At(Hook::DestroyOnSingleSceneLoad, Hook::DestroyOnRuntimeTeardown);
  }

  engine::Event<> poked;

 private:
  // The last thing a callback does: the change may free this component.
  void At(Hook h, std::optional<Hook> alsoAt = {}) {
    if ((h == hook || alsoAt == hook) && !done) Apply();
  }
  void Apply() {
    done = true;
    GameObject* self = gameObject();
    switch (change) {
      case Change::AddComponent: self->AddComponent<Marker>(); break;
      case Change::ParentNewChild: GameObject::Create("child")->transform()->SetParent(self->transform()); break;
      case Change::ReplaceTransform: self->AddComponent<WideTransform>(); break;
      case Change::DestroySelfNow: engine::DestroyImmediate(self); break;
      case Change::DestroyParentNow: engine::DestroyImmediate(self->transform()->parent()->gameObject()); break;
      case Change::CreateStarter: GameObject::Create("made")->AddComponent<Starter>(); break;
    }
    // Nothing of this component may be touched from here on: the change may have freed it.
  }
  Hook hook;
  Change change;
  bool done = false;
};
ENGINE_TEST_TYPE(TreeChanger)

enum class Outcome {
  Made,          // the change happened, no error
  Refused,       // one error naming the deferred way; the tree is as before
  AlreadyGoing,  // destroying what is already being destroyed: nothing to do, no error
  NotRun,        // a combination another row already covers
};

struct Case {
  Hook hook;
  Change change;
  Outcome outcome;
};

std::string Name(Hook h) {
  switch (h) {
    case Hook::Awake: return "Awake";
    case Hook::OnEnable: return "OnEnable";
    case Hook::Start: return "Start";
    case Hook::Update: return "Update";
    case Hook::LateUpdate: return "LateUpdate";
    case Hook::DisableOnDeactivate: return "DisableOnDeactivate";
    case Hook::DisableOnObjectDestroy: return "DisableOnObjectDestroy";
    case Hook::DestroyOnObjectDestroy: return "DestroyOnObjectDestroy";
    case Hook::DestroyOnComponentDestroy: return "DestroyOnComponentDestroy";
    case Hook::EventHandler: return "EventHandler";
    case Hook::DestroyOnSingleSceneLoad: return "DestroyOnSingleSceneLoad";
    case Hook::DestroyOnRuntimeTeardown: return "DestroyOnRuntimeTeardown";
  }
  return "?";
}

std::string Name(Change c) {
  switch (c) {
    case Change::AddComponent: return "AddComponent";
    case Change::ParentNewChild: return "ParentNewChild";
    case Change::ReplaceTransform: return "ReplaceTransform";
    case Change::DestroySelfNow: return "DestroySelfNow";
    case Change::DestroyParentNow: return "DestroyParentNow";
    case Change::CreateStarter: return "CreateStarter";
  }
  return "?";
}

class TreeChanges : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<Case> {
 protected:
  // parent <- self, the changer on self; then the callback is brought about.
  void Run(const Case& c) {
    if (c.hook == Hook::DestroyOnSingleSceneLoad) {
      const auto scenes = assets_.path() / "scenes";
      std::filesystem::create_directories(scenes);
      std::ofstream(assets_.path() / "build.json") << R"({"scenes": []})";
      std::ofstream(scenes / "Old.json") << R"({"objects": []})";
      std::ofstream(scenes / "Next.json") << R"({"objects": [{"name": "next"}]})";
      UseAssets(assets_.path());
      ASSERT_NE(engine::SceneManager::Get().LoadSceneFileNow("Old", -1, engine::LoadSceneMode::Single), nullptr);
    }
    Starter::starts = Starter::destroys = 0;
    parent = GameObject::Create("parent");
    self = GameObject::Create("self");
    self->transform()->SetParent(parent->transform());
    TreeChanger::nextHook = c.hook;
    TreeChanger::nextChange = c.change;
    TreeChanger::laterHandlerRan = false;
    Ref<TreeChanger> changer(self->AddComponent<TreeChanger>());
    switch (c.hook) {
      case Hook::Awake:
      case Hook::OnEnable: break;
      case Hook::Start:
      case Hook::Update:
      case Hook::LateUpdate: Step(); break;
      case Hook::DisableOnDeactivate: self->SetActive(false); break;
      case Hook::DisableOnObjectDestroy:
      case Hook::DestroyOnObjectDestroy: engine::DestroyImmediate(self.Get()); break;
      case Hook::DestroyOnComponentDestroy: engine::DestroyImmediate(changer.Get()); break;
      case Hook::EventHandler: changer->poked.Invoke(); break;
      case Hook::DestroyOnSingleSceneLoad:
        engine::SceneManager::Get().LoadSceneFileNow("Next", -1, engine::LoadSceneMode::Single);
        break;
      case Hook::DestroyOnRuntimeTeardown: Restart(); break;
    }
    Step(2);  // the game goes on
  }
  Ref<GameObject> parent, self;
  engine::testing::TempDir assets_;
};

// Whether the change can be seen in the tree once the dust has settled.
bool ChangeVisible(Change change, GameObject* self, GameObject* parent) {
  switch (change) {
    case Change::AddComponent: return self && self->GetComponent<Marker>();
    case Change::ParentNewChild: return self && self->transform()->Find("child");
    case Change::ReplaceTransform: return self && dynamic_cast<WideTransform*>(self->transform());
    case Change::DestroySelfNow: return !self;
    case Change::DestroyParentNow: return !parent;
    case Change::CreateStarter: return GameObject::Find("made") && Starter::starts == 1;
  }
  return false;
}

TEST_P(TreeChanges, AreMadeOrRefusedWithoutTouchingFreedMemory) {
  const Case& c = GetParam();
  Run(c);
  // Destroyed in the setup itself: nothing of it can be seen afterwards.
  const bool selfDestroyedBySetup = c.hook == Hook::DisableOnObjectDestroy || c.hook == Hook::DestroyOnObjectDestroy ||
                                    c.hook == Hook::DestroyOnSingleSceneLoad;
  if (c.hook == Hook::DestroyOnRuntimeTeardown) {
    // Nothing is kept across a shutdown: what the last callbacks made is destroyed with its own callbacks.
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(Starter::destroys, 1);
    EXPECT_EQ(GameObject::Find("made"), nullptr);
    return;
  }
  if (c.hook == Hook::DestroyOnSingleSceneLoad) {
    // Made while the old scene goes: kept into the new one, with its Start.
    ASSERT_NE(GameObject::Find("made"), nullptr);
    EXPECT_EQ(GameObject::Find("made")->scene()->name(), "Next");
    EXPECT_EQ(Starter::destroys, 0);
  }
  switch (c.outcome) {
    case Outcome::Made:
      EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
      if (!selfDestroyedBySetup) {
        EXPECT_TRUE(ChangeVisible(c.change, self.Get(), parent.Get()));
      }
      break;
    case Outcome::Refused: {
      ASSERT_EQ(Log().Count(engine::LogLevel::Error), 1);
      std::string error;
      for (const auto& e : Log().Entries())
        if (e.level == engine::LogLevel::Error) error = e.text;
      EXPECT_NE(error.find("refused"), std::string::npos) << error;
      const bool destroying = c.change == Change::DestroySelfNow || c.change == Change::DestroyParentNow;
      EXPECT_NE(error.find(destroying ? "use Destroy" : "Invoke"), std::string::npos) << error;
      EXPECT_FALSE(ChangeVisible(c.change, self.Get(), parent.Get()));
      // Nothing is lost: a refused child stays in the scene, a refused destroy leaves the object whole.
      if (c.change == Change::ParentNewChild) {
        ASSERT_NE(GameObject::Find("child"), nullptr);
        EXPECT_EQ(GameObject::Find("child")->transform()->parent(), nullptr);
      }
      if (c.change == Change::DestroyParentNow) {
        EXPECT_TRUE(parent);
      }
      break;
    }
    case Outcome::AlreadyGoing: EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0); break;
    case Outcome::NotRun: break;
  }
  if (selfDestroyedBySetup) {
    EXPECT_FALSE(self);
  }
  if (c.hook == Hook::EventHandler) {
    // The event lives on self: once self is gone, so is the rest of the invoke.
    const bool ownerGone = c.change == Change::DestroySelfNow || c.change == Change::DestroyParentNow;
    EXPECT_EQ(TreeChanger::laterHandlerRan, !ownerGone);
  }
}

constexpr Outcome M = Outcome::Made, R = Outcome::Refused, G = Outcome::AlreadyGoing, N = Outcome::NotRun;

// Columns: AddComponent, ParentNewChild, ReplaceTransform, DestroySelfNow, DestroyParentNow, CreateStarter.
struct Row {
  Hook hook;
  Outcome outcomes[6];
};
constexpr Row kRows[] = {
    {Hook::Awake, {M, M, M, M, M, M}},
    {Hook::OnEnable, {M, M, M, M, M, M}},
    {Hook::Start, {M, M, M, M, M, M}},
    {Hook::Update, {M, M, M, M, M, M}},
    {Hook::LateUpdate, {M, M, M, M, M, M}},
    {Hook::DisableOnDeactivate, {M, M, M, M, M, M}},
    // self is being destroyed: it is busy; its parent is not, but freeing it would free self under its callbacks.
    // A new object of its own is no change to self.
    {Hook::DisableOnObjectDestroy, {R, R, R, G, R, M}},
    {Hook::DestroyOnObjectDestroy, {R, R, R, G, R, M}},
    // One component being destroyed keeps its object busy too.
    {Hook::DestroyOnComponentDestroy, {R, R, R, R, R, M}},
    {Hook::EventHandler, {M, M, M, M, M, M}},
    // Changes to self while its scene goes are those of an object destroy; what is new is an object made then.
    {Hook::DestroyOnSingleSceneLoad, {N, N, N, N, N, M}},
    {Hook::DestroyOnRuntimeTeardown, {N, N, N, N, N, M}},
};

std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (const Row& row : kRows)
    for (int i = 0; i < 6; ++i)
      if (row.outcomes[i] != N) out.push_back({row.hook, static_cast<Change>(i), row.outcomes[i]});
  return out;
}

INSTANTIATE_TEST_SUITE_P(CallbackTimesChange, TreeChanges, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return Name(info.param.hook) + "_" + Name(info.param.change);
                         });

// Each one destroyed makes another: a scene that goes cannot destroy them for ever.
struct Breeder : engine::Behaviour {
  ENGINE_TYPE(Breeder, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  static inline int made = 0;
  void OnDestroy() override {
    ++made;
    GameObject::Create("bred")->AddComponent<Breeder>();
  }
};
ENGINE_TEST_TYPE(Breeder)

class EndlessCreation : public engine::testing::RuntimeFixture {};

TEST_F(EndlessCreation, IsCutOffWithOneErrorAndNothingLeftWaitingToStart) {
  for (const bool teardown : {false, true}) {
    SCOPED_TRACE(teardown ? "runtime teardown" : "unload of the active scene");
    Breeder::made = 0;
    Log().Clear();
    engine::Scene& extra = runtime().CreateScene("Extra", -1);
    runtime().SetActiveScene(extra);
    GameObject::Create("first")->AddComponent<Breeder>();
    if (teardown) {
      Restart();
    } else {
      engine::SceneManager::UnloadSceneAsync("Extra");
    }
    EXPECT_EQ(Log().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(Log().Contains("Unloading scene 'Extra': destroy callbacks keep creating objects; 1 freed without "
                               "their callbacks"));
    EXPECT_EQ(Breeder::made, 16);
    Step(2);  // the game runs on, with no start left for what was freed
  }
}

}  // namespace
