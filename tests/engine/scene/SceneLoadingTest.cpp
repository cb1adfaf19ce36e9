// Scene files, templates and loading, with the faults a content author makes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/core/JsonNesting.h"
#include "engine/object/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"

namespace scene_test {

using engine::GameObject;
using engine::SceneManager;

// Test component with a reference, a number, an asset and a list. The strings given to Reflect are
// the keys content writes under "fields", so renaming one means changing the JSON in these tests
// too. positionAtAwake is not registered; its value comes from Awake.
struct Holder : engine::Behaviour {
  ENGINE_TYPE(Holder, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("target", &Holder::target);
    t.Field("speed", &Holder::speed);
    t.Field("prefab", &Holder::prefab);
    t.Field("notes", &Holder::notes);
  }
  // Records the world position at the moment of the creation callback. If the pose were set after
  // it, the recorded value would differ from the one passed to Instantiate.
  void Awake() override { positionAtAwake = transform()->position(); }
  engine::Ref<engine::Transform> target;
  // First.json writes 5, so a test can tell a value read from the file from this default.
  float speed = 2.0f;
  std::shared_ptr<engine::Template> prefab;
  engine::Vector3 positionAtAwake;
  std::vector<std::string> notes;
};
ENGINE_TEST_TYPE(Holder)

class Scenes : public engine::testing::RuntimeFixture {
 protected:
  // The content is written before UseAssets points the runtime at the folder. The order in
  // build.json gives the indices the tests pass along with the names: First 0, Second 1, Broken 2.
  void SetUp() override {
    Write("build.json", R"({"scenes": ["scenes/First.json", "scenes/Second.json", "scenes/Broken.json"]})");
    // The Holder on Crane refers to id 3, an object, while its field is a Transform: the reference
    // has to end at Hook's transform. Hook is a child of Crane, so its position is relative to it.
    Write("scenes/First.json", R"({"objects": [
      {"id": 1, "name": "Keeper", "components": [{"type": "CallbackProbe", "fields": {"recordFrames": false}}]},
      {"id": 2, "name": "Crane", "position": [1, 2, 3], "children": [
        {"id": 3, "name": "Hook", "position": [0, -1, 0]}],
       "components": [{"id": 4, "type": "Holder", "fields": {"target": {"ref": 3}, "speed": 5}}]}]})");
    Write("scenes/Second.json", R"({"objects": [{"name": "Other"}]})");
    Write("scenes/Broken.json", "{\"objects\": [\n  {\"name\": \"x\",}\n]}");
    // The root's Holder points at the child Lid, a reference inside the template that every
    // instance has to turn into one to its own Lid.
    Write("resources/Props/Box.json", R"({"root": {"id": 1, "name": "Box", "children": [{"id": 2, "name": "Lid"}],
      "components": [{"type": "Holder", "fields": {"target": {"ref": 2}}}]}})");
    UseAssets(assets_.path());
  }
  // Makes missing folders and replaces a file that exists, so a test can put its own First.json in
  // place of the one from SetUp. The stream is a temporary, closed at the end of the statement, so
  // the text is on disk before a load reads it.
  void Write(const std::string& rel, const std::string& text) {
    auto p = assets_.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // The physics steps each of the next frames takes (1/60 s frames, 0.02 s steps).
  std::vector<int> StepsPerFrame(int frames) {
    std::vector<int> steps;
    for (int i = 0; i < frames; ++i) {
      const float before = engine::Time::fixedTime();
      Step();
      // fixedTime is a float, so a difference of one step is only near 0.02. Rounding the quotient
      // gives a whole count where truncation could turn 0.9999 into 0.
      steps.push_back(static_cast<int>(std::lround((engine::Time::fixedTime() - before) / 0.02f)));
    }
    return steps;
  }
  engine::testing::TempDir assets_;
};

TEST_F(Scenes, LoadsObjectsWithInternalReferences) {
  ASSERT_NE(SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single), nullptr);
  auto* holder = engine::FindObjectOfType<Holder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->speed, 5.0f);
  ASSERT_TRUE(holder->target);
  EXPECT_EQ(holder->target->name(), "Hook");
  // World height: Crane stands at y 2 and Hook hangs at -1 below it, so 2 - 1 = 1. A result of -1
  // would mean the parent was left out.
  EXPECT_NEAR(holder->target->position().y, 1.0f, 1e-5);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
}

TEST_F(Scenes, TemplateInstancesRemapInternalReferencesAndArePosedBeforeAwake) {
  SceneManager::Get().LoadSceneFileNow("Second", 1, engine::LoadSceneMode::Single);
  auto tpl = engine::Resources::Load<engine::Template>("Props/Box");
  ASSERT_NE(tpl, nullptr);
  // Two instances, since one alone would not show a reference shared between them. Their x values
  // differ in sign and neither is 0, so a pose that was never set is noticed as well.
  auto* a = engine::Instantiate(tpl, engine::Vector3(5, 0, 0), engine::Quaternion::Identity());
  auto* b = engine::Instantiate(tpl, engine::Vector3(-5, 0, 0), engine::Quaternion::Identity());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Box(Clone)");
  auto* ha = a->GetComponent<Holder>();
  auto* hb = b->GetComponent<Holder>();
  EXPECT_EQ(ha->target.Get(), a->transform()->Find("Lid"));
  EXPECT_EQ(hb->target.Get(), b->transform()->Find("Lid"));
  EXPECT_FLOAT_EQ(ha->positionAtAwake.x, 5.0f) << "the pose is set before the creation callback";
  // Copying a live object remaps too, and keeps references that point outside it.
  auto* outside = GameObject::Create("outside");
  // A list field, to show that the copy carries the elements over and not just single values.
  hb->notes = {"a", "b"};
  auto* lid = b->transform()->Find("Lid")->gameObject();
  // This target lies outside the hierarchy of b, so the copy has nothing of its own to map it to
  // and must keep pointing at the same object. The root's target lies inside and must change.
  lid->AddComponent<Holder>()->target = outside->transform();
  auto* c = engine::Instantiate(b);
  EXPECT_EQ(c->GetComponent<Holder>()->target.Get(), c->transform()->Find("Lid"));
  EXPECT_EQ(c->GetComponent<Holder>()->notes, hb->notes);
  EXPECT_EQ(c->transform()->Find("Lid")->GetComponent<Holder>()->target.Get(), outside->transform());
}

// A copy is placed by the rule SetParent follows: the world-keeping form keeps the original's place in the world,
// the other keeps its pose relative to the parent. For a template the root's authored pose is both.
TEST_F(Scenes, CopiesArePlacedByTheOriginalsPoseUnderTheNewParent) {
  using engine::Quaternion;
  using engine::Vector3;
  Write("resources/Props/Post.json", R"({"root": {"name": "Post", "position": [1, 0, 0], "rotation": [30, 0, 0],
                                          "scale": [2, 2, 2]}})");
  SceneManager::Get().LoadSceneFileNow("Second", 1, engine::LoadSceneMode::Single);
  auto* holder = GameObject::Create("holder")->transform();
  // The holder is moved, turned and scaled, so the child's local and world poses differ in each
  // part. With a plain parent the two forms of Instantiate would give the same result and the test
  // would prove nothing. All scales here are uniform, so a turned parent adds no skew.
  holder->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
  holder->SetLocalScale(Vector3(2, 2, 2));
  auto* live = GameObject::Create("Post")->transform();
  live->SetParent(holder, false);
  // The same local pose as in Post.json, but under holder the world scale is 2 x 2 = 4, while the
  // template's root has 2.
  live->SetLocalPosition(Vector3(1, 0, 0));
  live->SetLocalRotation(Quaternion::Euler(30, 0, 0));
  auto* other = GameObject::Create("other")->transform();
  other->SetPositionAndRotation(Vector3(-4, 0, 1), Quaternion::Euler(0, 0, 45));
  other->SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
  const auto tpl = engine::Resources::Load<engine::Template>("Props/Post");
  ASSERT_NE(tpl, nullptr);

  struct Case {
    const char* what;
    bool live;  // copy the live child, else instance the template
    engine::Transform* parent;
    bool worldPositionStays;
  };
  // World scale shows how the cases differ. The live child, 2 locally and 4 in the world, comes
  // out without a parent as 4 when the world is kept and 2 when the local pose is. Under other,
  // scaled 0.5, it is 4 or 2 x 0.5 = 1. The template's root, 2 in both senses, is 2 or 1 there.
  const Case cases[] = {
      {"live, no parent, world kept", true, nullptr, true},
      {"live, no parent, local kept", true, nullptr, false},
      {"live, other parent, world kept", true, other, true},
      {"live, other parent, local kept", true, other, false},
      {"live, same parent, world kept", true, holder, true},
      {"template, other parent, world kept", false, other, true},
      {"template, other parent, local kept", false, other, false},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure inside this pass of the loop.
    SCOPED_TRACE(c.what);
    GameObject* copy = c.live ? engine::Instantiate(live->gameObject(), c.parent, c.worldPositionStays)
                              : engine::Instantiate(tpl, c.parent, c.worldPositionStays);
    ASSERT_NE(copy, nullptr);
    // The engine's own rule: the original's pose (a template's root is at its authored pose, in no parent),
    // moved under the parent as SetParent moves an object.
    auto* reference = GameObject::Create("reference")->transform();
    if (c.live) {
      // Starts under the same holder with the same local pose, so the reference stands exactly
      // where live does before it is moved.
      reference->SetParent(holder, false);
      reference->SetLocalPosition(live->localPosition());
      reference->SetLocalRotation(live->localRotation());
      reference->SetLocalScale(live->localScale());
    } else {
      // These numbers repeat Post.json and must change together with it.
      reference->SetLocalPosition(Vector3(1, 0, 0));
      reference->SetLocalRotation(Quaternion::Euler(30, 0, 0));
      reference->SetLocalScale(Vector3(2, 2, 2));
    }
    // The one step that differs between the cases; whatever rule SetParent applies here is the
    // rule the copy is measured against.
    reference->SetParent(c.parent, c.worldPositionStays);
    engine::Transform* t = copy->transform();
    // The local position is compared besides the world pose, so the copy has to match the
    // reference in both spaces.
    EXPECT_EQ(t->parent(), c.parent);
    EXPECT_LT(Vector3::Distance(t->position(), reference->position()), 1e-4f);
    EXPECT_LT(Quaternion::Angle(t->rotation(), reference->rotation()), 0.05f);
    EXPECT_LT(Vector3::Distance(t->lossyScale(), reference->lossyScale()), 1e-4f);
    EXPECT_LT(Vector3::Distance(t->localPosition(), reference->localPosition()), 1e-4f);
    // Both are removed at once, so no case leaves children under holder or other for the next.
    engine::DestroyImmediate(copy);
    engine::DestroyImmediate(reference->gameObject());
  }
}

TEST_F(Scenes, StaticFlagComesFromTheFileForOneObjectAndSurvivesCopies) {
  // Only the root is marked static, so Edge shows whether the flag spreads to children.
  Write("resources/Props/Slab.json", R"({"root": {"name": "Slab", "static": true, "children": [{"name": "Edge"}]}})");
  // Three sources for the flag: Kept takes it from the template, Loose has its own value in the
  // scene file, and Plain has neither and must come out false. The scene's names replace the
  // template's "Slab", which lets Find tell the instances apart.
  Write("scenes/First.json", R"({"objects": [{"name": "Kept", "template": "Props/Slab"},
    {"name": "Loose", "template": "Props/Slab", "static": false}, {"name": "Plain"}]})");
  ASSERT_NE(SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single), nullptr);
  GameObject* kept = GameObject::Find("Kept");
  ASSERT_TRUE(kept && GameObject::Find("Loose") && GameObject::Find("Plain"));
  EXPECT_TRUE(kept->isStatic());
  EXPECT_FALSE(kept->transform()->Find("Edge")->gameObject()->isStatic()) << "children keep their own flag";
  EXPECT_FALSE(GameObject::Find("Loose")->isStatic()) << "an instance overrides its template";
  EXPECT_FALSE(GameObject::Find("Plain")->isStatic());
  EXPECT_TRUE(engine::Instantiate(kept)->isStatic()) << "a live copy keeps the flag";
}

TEST_F(Scenes, InvalidJsonFailsCleanlyNamingFileAndLine) {
  // A good scene comes first so that there is something to lose. The failed Single load must give
  // up before it unloads anything.
  SceneManager::Get().LoadSceneFileNow("Second", 1, engine::LoadSceneMode::Single);
  EXPECT_EQ(SceneManager::Get().LoadSceneFileNow("Broken", 2, engine::LoadSceneMode::Single), nullptr);
  EXPECT_TRUE(Log().Contains("scenes/Broken.json:2:"));
  EXPECT_NE(GameObject::Find("Other"), nullptr) << "the loaded scene stays";
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
}

// A chain of `depth` objects, each the only child of the one before, the innermost named "Deepest".
std::string ObjectChain(int depth) {
  std::string text;
  // Opens depth - 1 levels and the loop below closes as many. Depth 3 gives Level, Level, Deepest;
  // depth 1 gives Deepest alone. Loops keep the helper itself from recursing at 30,000 levels.
  for (int i = 1; i < depth; ++i) text += R"({"name": "Level", "children": [)";
  text += R"({"name": "Deepest"})";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

// Nested content is read up to a stated depth and refused past it with one error naming the file, before any
// reader recurses into it (30,000 levels used to overflow the stack).
TEST_F(Scenes, ContentNestedPastTheLimitIsRefusedNamingTheFile) {
  struct Case {
    const char* what;
    int depth;  // objects of the scene, each a child of the one before
    bool loads;
  };
  // With the limit of 256, (256 - 2) / 2 = 127 objects. The scene's outer object and its list take
  // 2 levels, each object with children 2 more and the innermost 1: 2 + 126 x 2 + 1 = 255, which
  // fits, while 128 objects make 257. The template, with one object more and no list around its
  // root, needs 1 + 127 x 2 + 1 = 256, exactly the limit, and then 258.
  const Case cases[] = {
      {"as deep as content may go", (engine::kMaxJsonNesting - 2) / 2, true},
      {"one object too deep", (engine::kMaxJsonNesting - 2) / 2 + 1, false},
      {"30,000 levels", 30000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The error counts below are for this case alone, so messages of the case before must go.
    Log().Clear();
    Write("scenes/First.json", "{\"objects\": [" + ObjectChain(c.depth) + "]}");
    // A template holds its root one level less deep than a scene its objects: one more object takes it as deep.
    const std::string templatePath = "Props/Deep" + std::to_string(c.depth);  // loaded templates are cached by path
    Write("resources/" + templatePath + ".json", "{\"root\": " + ObjectChain(c.depth + 1) + "}");
    const bool sceneLoaded = SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
    const auto tpl = engine::Resources::Load<engine::Template>(templatePath);
    EXPECT_EQ(sceneLoaded, c.loads);
    EXPECT_EQ(tpl != nullptr, c.loads);
    if (c.loads) {
      // Checked before the template is instanced, as that adds a second "Deepest" and would hide a
      // scene that loaded without its innermost object.
      EXPECT_NE(GameObject::Find("Deepest"), nullptr);
      ASSERT_NE(engine::Instantiate(tpl), nullptr);
      EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
    } else {
      // One error from the scene and one from the template. A higher count would mean that reading
      // went on after the refusal.
      EXPECT_EQ(Log().Count(engine::LogLevel::Error), 2);
      EXPECT_TRUE(Log().Contains("scenes/First.json: nested deeper than 256 levels"));
      EXPECT_TRUE(Log().Contains(templatePath + ".json: nested deeper than 256 levels"));
    }
  }
}

// One mistake in a scene: objects is the JSON text put after "objects", logged a part of the
// expected message, level its severity, and loads tells whether the scene still comes up.
struct AuthoringFault {
  const char* objects;
  const char* logged;
  engine::LogLevel level;
  bool loads;
};

class AuthoringFaults : public Scenes, public ::testing::WithParamInterface<AuthoringFault> {};

TEST_P(AuthoringFaults, ReportedAndHandled) {
  const auto& c = GetParam();
  Write("scenes/First.json", std::string("{\"objects\": ") + c.objects + "}");
  auto* scene = SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
  EXPECT_EQ(scene != nullptr, c.loads);
  // The level counts as well as the text: the right message logged as a warning instead of an
  // error fails here.
  EXPECT_TRUE(Log().Contains(c.logged, c.level)) << c.logged;
  // In the first case "A" is valid and the object after it is not, so "A" may already have been
  // made when the load fails and has to go again.
  if (!c.loads) {
    EXPECT_EQ(GameObject::Find("A"), nullptr) << "nothing half-built stays";
  }
}

// The cases follow one split. A wrong shape in the object itself, such as its name, position or
// static flag, or objects that are no list, refuses the whole scene. A mistake inside a component
// is logged and the scene loads without that part. An unknown field is only a warning; the others
// are errors. The paths in the messages count from 0, so /objects/1/name is the second object's.
INSTANTIATE_TEST_SUITE_P(
    Faults, AuthoringFaults,
    ::testing::Values(
        AuthoringFault{R"([{"name": "A"}, {"name": 5}])", "/objects/1/name: expected a string", engine::LogLevel::Error,
                       false},
        AuthoringFault{R"([{"name": "A", "position": [1, 2]}])", "/objects/0/position", engine::LogLevel::Error, false},
        AuthoringFault{R"({"name": "A"})", "expected a list of objects", engine::LogLevel::Error, false},
        AuthoringFault{R"([{"name": "A", "static": 1}])", "/objects/0/static: expected true or false",
                       engine::LogLevel::Error, false},
        AuthoringFault{R"([{"name": "A", "components": [{"type": "NoSuchThing"}]}])",
                       "unknown component type \"NoSuchThing\"", engine::LogLevel::Error, true},
        AuthoringFault{R"([{"name": "A", "components": [{"type": "Holder", "fields": {"sped": 1}}]}])",
                       "Holder has no field \"sped\"", engine::LogLevel::Warning, true},
        AuthoringFault{R"([{"name": "A", "components": [{"type": "Holder", "fields": {"speed": "fast"}}]}])",
                       "field \"speed\" of Holder", engine::LogLevel::Error, true},
        AuthoringFault{
            R"([{"name": "A", "components": [{"type": "Holder", "fields": {"prefab": {"asset": "Props/Gone"}}}]}])",
            "missing asset \"Props/Gone\"", engine::LogLevel::Error, true}));

TEST_F(Scenes, BadFieldKeepsItsDefault) {
  Write("scenes/First.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"speed": "fast"}}]}]})");
  SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
  // The refused text leaves the 2.0 from the member's initializer. Zero would mean the field was
  // cleared before the value was checked.
  EXPECT_EQ(engine::FindObjectOfType<Holder>()->speed, 2.0f);
  EXPECT_NE(GameObject::Find("A"), nullptr) << "the object is still made";
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
  auto* keeper = GameObject::Find("Keeper");
  engine::KeepAcrossLoads(keeper);
  int loadedEvents = 0;
  // Subscribed after First has loaded, so that load is not counted and the total must be 1.
  SceneManager::Get().sceneLoaded.Subscribe([&](engine::Scene* s, engine::LoadSceneMode) {
    EXPECT_EQ(s->name(), "Second");
    ++loadedEvents;
  });
  auto op = SceneManager::LoadSceneAsync("Second");
  // Set before any frame runs, because without it the load would finish in the next one.
  op->allowSceneActivation = false;
  // More frames than the load needs, to show that it waits at 0.9 and does not creep on. Crane is
  // still there, so the old scene is not touched while waiting.
  Step(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(GameObject::Find("Crane"), nullptr);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(GameObject::Find("Crane"), nullptr) << "a single load replaces the old scene";
  EXPECT_NE(GameObject::Find("Other"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper) << "kept across the load";
}

// A single load starts the steps afresh, as in a run that began with that scene: a drive replayed in it meets the
// same steps whatever frames came before. An additive load leaves them running.
TEST_F(Scenes, ASingleLoadRestartsThePhysicsStepsAndAnAdditiveOneDoesNot) {
  // A frame brings 1/60 s, five sixths of a 0.02 s step. After one frame no step is due, after two
  // 1.67 are, so one is taken, and after six exactly 5 have been: 0, 1, 1, 1, 1, 1.
  const std::vector<int> fresh = StepsPerFrame(6);
  ASSERT_EQ(fresh, (std::vector<int>{0, 1, 1, 1, 1, 1}));
  Step();  // the steps are now part-way, a frame after a step
  SceneManager::LoadSceneAsync("Second");
  Step();  // the load is made at the end of this frame
  ASSERT_NE(GameObject::Find("Other"), nullptr);
  // Had the steps run on from the eight frames before, the row would be 1, 1, 1, 1, 0, 1, so
  // equality with the fresh row proves the restart.
  EXPECT_EQ(StepsPerFrame(6), fresh);

  // With the frame of the additive load this makes nine frames since the restart, 7.5 steps'
  // worth. The next six reach 8.33, 9.17, 10, 10.83, 11.67 and 12.5, and the whole numbers passed
  // give the row below, with its 0 in the fourth frame.
  Step(2);
  const std::vector<int> running = {1, 1, 1, 0, 1, 1};  // going on from where they stood, part-way
  SceneManager::LoadSceneAsync("First", engine::LoadSceneMode::Additive);
  Step();
  ASSERT_NE(GameObject::Find("Crane"), nullptr);
  EXPECT_EQ(StepsPerFrame(6), running);
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
  SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
  // LoadScene only asks for the load; this frame carries it out.
  Step();
  EXPECT_NE(GameObject::Find("Crane"), nullptr);
  EXPECT_NE(GameObject::Find("Other"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
  // An unknown name is refused by the call itself, so the result and the message are there without
  // another frame.
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  EXPECT_TRUE(Log().Contains("Scene 'Nowhere' couldn't be loaded"));
  EXPECT_FALSE(Log().Contains("Scene loaded: Nowhere"));
}

TEST_F(Scenes, EachFinishedLoadIsLoggedByName) {
  SceneManager::Get().LoadSceneFileNow("First", 0, engine::LoadSceneMode::Single);
  SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
  EXPECT_FALSE(Log().Contains("Scene loaded: Second")) << "not before the load finishes";
  Step();
  std::vector<std::string> loaded;
  // rfind with position 0 matches only at the start of the text, so a message that merely mentions
  // the phrase is left out. The list then checks order and repeats too: one line for the direct
  // load, one for the queued one.
  for (const auto& entry : Log().Entries())
    if (entry.text.rfind("Scene loaded: ", 0) == 0) loaded.push_back(entry.text);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Scene loaded: First", "Scene loaded: Second"}));
}

TEST_F(Scenes, ResourcePathsStayInsideTheResourcesFolder) {
  // build.json lies one folder above resources, so the path leads to a file that exists. The log
  // check below tells a refusal from an ordinary miss.
  EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("../build"), nullptr);
  EXPECT_TRUE(Log().Contains("refused path"));
}

}  // namespace scene_test
