// The render model without a GPU: camera projections, culling, visibility callbacks, particles, the overlay and
// what screenshots do with nothing to capture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/object/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class RenderModelTest : public testing::RuntimeFixture {
 protected:
  // Unrotated, the camera looks along +z, so from the default place the origin is 10 units ahead.
  // The tag is what lets Camera::main() find it.
  Camera* MakeCamera(Vector3 at = {0, 0, -10}) {
    auto* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform()->SetPosition(at);
    return g->AddComponent<Camera>();
  }
  // A unit cube centred on the given point, so its faces lie half a unit from it. The built-in
  // mesh is shared between boxes.
  MeshRenderer* MakeBox(const std::string& name, Vector3 at, int layer = 0) {
    auto* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->transform()->SetPosition(at);
    g->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Cube));
    return g->AddComponent<MeshRenderer>();
  }
  // One name for each draw item, opaque ones first, in draw order. Tests that do not care about
  // order sort the result.
  std::vector<std::string> Drawn(const RenderView& v) {
    std::vector<std::string> out;
    for (auto& d : v.opaque) out.push_back(d.renderer->name());
    for (auto& d : v.transparent) out.push_back(d.renderer->name());
    return out;
  }
};

TEST_F(RenderModelTest, WorldAndScreenPointsRoundTrip) {
  Camera* cam = MakeCamera();
  // Turned on two axes, so a mix-up of axes or of rotation order cannot cancel out.
  cam->transform()->SetEulerAngles({10, 30, 0});
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    // The centre of the view is straight ahead.
    const Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7;
    const Vector3 s = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(s.x, Screen::width() / 2.0f, 1e-2f);
    EXPECT_NEAR(s.y, Screen::height() / 2.0f, 1e-2f);
    // The z of a screen point is the distance along the view direction, here the 7 units used
    // above. ScreenToWorldPoint needs it to find the way back, which is why the round trip below
    // passes the whole vector.
    EXPECT_NEAR(s.z, 7, 1e-4f);
    for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0.5f, 8), Vector3(0, -3, 1)}) {
      const Vector3 screen = cam->WorldToScreenPoint(p);
      EXPECT_LT((cam->ScreenToWorldPoint(screen) - p).Magnitude(), 1e-3f);
    }
  }
  // Right of the camera is right on the screen, up is up.
  cam->orthographic = false;
  cam->transform()->SetEulerAngles({0, 0, 0});
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, Screen::width() / 2.0f);
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, Screen::height() / 2.0f);
  // A viewport rect places the camera's pixels.
  cam->rect = Rect(0.5f, 0, 0.5f, 1);
  // The rect covers the right half of the screen, from 0.5 to 1, so its centre is at three
  // quarters of the width.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, Screen::width() * 0.75f, 1e-2f);
}

TEST_F(RenderModelTest, MainCameraIsTheFirstEnabledOneTagged) {
  EXPECT_EQ(Camera::main(), nullptr);
  // Created first but without the tag, so being the first camera is not enough to become main.
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  Camera* a = MakeCamera();
  Camera* b = MakeCamera();
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  other->depth = -1;
  EXPECT_EQ(Camera::allCameras().front(), other);
  // Disabling the first tagged camera takes it out of the count: the untagged one and the second
  // tagged one remain.
  EXPECT_EQ(Camera::allCamerasCount(), 2);
}

TEST_F(RenderModelTest, CullingByMaskDistanceAndFrustum) {
  Camera* cam = MakeCamera();
  MakeBox("ahead", {0, 0, 0});
  MakeBox("behind", {0, 0, -20});
  MakeBox("far left", {-60, 0, 0});
  MakeBox("layer 8 near", {1, 0, 0}, 8);
  MakeBox("layer 8 far", {0, 0, 40}, 8);
  MakeBox("beyond far clip", {0, 0, 2000});
  auto* off = MakeBox("disabled", {0, 1, 0});
  off->SetEnabled(false);
  // The camera stands at z = -10, so the far box on layer 8 is 50 units off and beyond this limit,
  // while the near one is about 10 off. Other layers keep their own distance.
  cam->layerCullDistances[8] = 30;
  auto v = RenderView::ForCamera(*cam);
  auto drawn = Drawn(v);
  // Sorted because this test is about which boxes survive, not their order.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"ahead", "layer 8 near"}));

  cam->cullingMask = ~(1 << 8);
  EXPECT_EQ(Drawn(RenderView::ForCamera(*cam)), (std::vector<std::string>{"ahead"}));
}

// A projector pointing down from above a row of boxes: it lies on the opaque meshes its frustum reaches, except on
// ignored layers, on its own object tree and on sprites or transparent items.
TEST_F(RenderModelTest, ProjectorsLieOnTheOpaqueMeshesInsideTheirFrustum) {
  Camera* cam = MakeCamera({0, 10, -30});
  auto* g = GameObject::Create("Hook");
  g->transform()->SetPosition({0, 5, 0});
  // A quarter turn about x points the projector straight down from y = 5, so its depth runs along
  // -y.
  g->transform()->SetEulerAngles({90, 0, 0});
  auto* projector = g->AddComponent<Projector>();
  projector->orthographic = true;
  // The half size of the view: a square footprint spans -2 to 2. The box at 2.4 starts at 1.9 and
  // overlaps, while the one at 4 starts at 3.5 and stays clear.
  projector->orthographicSize = 2;
  // From y = 5 the reach ends at y = -15; the deep box has its top at -19.5.
  projector->farClipPlane = 20;
  projector->material = std::make_shared<Material>("Standard");
  MakeBox("under", {0, 0, 0});
  MakeBox("beside, overlapping", {2.4f, 0, 0});
  MakeBox("beside, clear", {4, 0, 0});
  MakeBox("too deep", {0, -20, 0});
  MakeBox("ignored layer", {0, 0, 1}, 9);
  // Parented with its world position kept, so it stays directly under the projector and only its
  // place in the tree can rule it out.
  MakeBox("own part", {0, 4, 0})->transform()->SetParent(g->transform(), true);
  auto see = std::make_shared<Material>("Standard");
  // The queue number puts this box among the transparent items. It lies inside the footprint, so
  // nothing else would keep it out.
  see->SetRenderQueue(3000);
  MakeBox("transparent", {0, 0, -1})->SetSharedMaterial(see);
  projector->ignoreLayers = 1 << 9;

  // Builds a new view on each call, so later changes to the projector count. Receivers are indices
  // into the opaque list of that same view and mean nothing with another.
  auto receivers = [&] {
    const RenderView v = RenderView::ForCamera(*cam);
    std::vector<std::string> out;
    for (const auto& p : v.projectors)
      for (size_t i : p.receivers) out.push_back(v.opaque[i].renderer->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(receivers(), (std::vector<std::string>{"beside, overlapping", "under"}));

  // Perspective and wider: the clear box comes into reach; without a material nothing is projected.
  projector->orthographic = false;
  // At 90 degrees the half width equals the depth. The tops of the boxes are 4.5 below the
  // projector, so the view reaches 4.5 sideways there and takes in the box that starts at 3.5.
  projector->fieldOfView = 90;
  EXPECT_EQ(receivers(), (std::vector<std::string>{"beside, clear", "beside, overlapping", "under"}));
  projector->material = nullptr;
  EXPECT_TRUE(receivers().empty());
}

// Frames nobody draws (no GPU here) are culled for visibility alone: each camera must see exactly the renderers
// that full culling gives draw items, whatever keeps a renderer from drawing.
TEST_F(RenderModelTest, VisibilityOnlyCullingSeesWhatFullCullingDraws) {
  Camera* front = MakeCamera();
  Camera* back = GameObject::Create("Rear Camera")->AddComponent<Camera>();
  back->transform()->SetPosition({0, 0, 60});
  // Half a turn at z = 60 makes this camera look back along -z at the front one, over the same row
  // of boxes.
  back->transform()->SetEulerAngles({0, 180, 0});
  // Set on the front camera alone. The far layer 8 box is 50 units from it and 20 from the rear
  // one, so the two cameras must disagree about it.
  front->layerCullDistances[8] = 30;
  MakeBox("ahead", {0, 0, 0});
  MakeBox("behind the front", {0, 0, -20});
  MakeBox("layer 8 near", {1, 0, 0}, 8);
  MakeBox("layer 8 far", {0, 0, 40}, 8);
  MakeBox("no mesh", {0, 1, 0})->GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
  // Has vertices, and so a size, but no triangles: a renderer inside the view that still has
  // nothing to draw.
  auto empty = std::make_shared<Mesh>();
  empty->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  MakeBox("mesh without triangles", {0, -1, 0})->GetComponent<MeshFilter>()->SetSharedMesh(empty);
  auto* bare = GameObject::Create("sprite renderer without sprite");
  bare->AddComponent<SpriteRenderer>();
  auto* sprite = GameObject::Create("sprite");
  sprite->transform()->SetPosition({0, 0, 1});
  sprite->AddComponent<SpriteRenderer>()->sprite =
      Sprite::Create(Texture2D::WhiteTexture(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
  MakeBox("disabled", {0, 0, 2})->SetEnabled(false);
  Step();

  const auto& views = RenderSystem::Get().LastViews();
  ASSERT_EQ(views.size(), 2u);
  std::vector<std::string> seenByAny;
  for (const RenderView& v : views) {
    SCOPED_TRACE(v.camera->name());
    // Without a GPU the step fills only the list of seen renderers and leaves the draw lists
    // empty.
    EXPECT_FALSE(v.hasDrawLists);
    EXPECT_TRUE(v.opaque.empty() && v.transparent.empty());
    std::vector<std::string> seen;
    for (Renderer* r : v.seen) seen.push_back(r->name());
    // Full culling for the same camera, with the scene unchanged since the step, is the measure
    // that the cheaper list is held to.
    std::vector<std::string> drawn = Drawn(RenderView::ForCamera(*v.camera));
    std::sort(drawn.begin(), drawn.end());
    // A renderer can have several draw items, so repeated names are dropped here; unique only
    // removes neighbours, hence the sort first. The seen list is not thinned out, so a renderer
    // listed twice there would fail.
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, drawn);
    seenByAny.insert(seenByAny.end(), seen.begin(), seen.end());
  }
  // The front camera's view and the rear one's (which sees the far layer-8 box and the one behind the front).
  std::sort(seenByAny.begin(), seenByAny.end());
  seenByAny.erase(std::unique(seenByAny.begin(), seenByAny.end()), seenByAny.end());
  EXPECT_EQ(seenByAny,
            (std::vector<std::string>{"ahead", "behind the front", "layer 8 far", "layer 8 near", "sprite"}));
  // Being seen by one camera is enough: the far layer 8 box is visible only through the rear one.
  for (const char* name : {"ahead", "layer 8 far", "sprite"})
    EXPECT_TRUE(GameObject::Find(name)->GetComponent<Renderer>()->isVisible()) << name;
  for (const char* name : {"no mesh", "mesh without triangles", "sprite renderer without sprite", "disabled"})
    EXPECT_FALSE(GameObject::Find(name)->GetComponent<Renderer>()->isVisible()) << name;
}

// The gather keeps each renderer's world box between frames: after any change of what the box depends on it must
// be the box worked out afresh.
TEST_F(RenderModelTest, GatheredBoundsFollowEveryChangeTheyDependOn) {
  // Each change gets both renderers, though most touch only one, since what is left alone must
  // stay correct as well.
  struct Case {
    const char* name;
    std::function<void(MeshRenderer*, SpriteRenderer*)> change;
  };
  const std::vector<Case> cases = {
      {"parent moved",
       [](MeshRenderer* box, SpriteRenderer*) {
         box->transform()->parent()->Translate({3, 0, 0});
       }},
      {"grandparent turned",
       [](MeshRenderer* box, SpriteRenderer*) {
         // The root is two levels above the box, so the change has to reach it through a parent
         // that did not itself change locally.
         box->transform()->root()->Rotate({0, 40, 0}, Space::World);
       }},
      {"box scaled",
       [](MeshRenderer* box, SpriteRenderer*) {
         box->transform()->SetLocalScale({4, 1, 1});
       }},
      {"mesh swapped",
       [](MeshRenderer* box, SpriteRenderer*) {
         box->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Capsule));
       }},
      {"own mesh's vertices changed",
       [](MeshRenderer* box, SpriteRenderer*) {
         box->GetComponent<MeshFilter>()->mesh()->SetVertices({{0, 0, 0}, {5, 6, 7}, {-1, 0, 2}});
       }},
      {"mesh bounds set directly",
       [](MeshRenderer* box, SpriteRenderer*) {
         box->GetComponent<MeshFilter>()->mesh()->SetBounds(Bounds({1, 1, 1}, {10, 1, 1}));
       }},
      {"filter removed", [](MeshRenderer* box, SpriteRenderer*) { DestroyImmediate(box->GetComponent<MeshFilter>()); }},
      {"filter replaced by one with another mesh",
       [](MeshRenderer* box, SpriteRenderer*) {
         // The box has a filter again by the next gather, so noticing only whether one exists
         // would miss that the mesh is another.
         DestroyImmediate(box->GetComponent<MeshFilter>());
         box->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::BuiltIn(PrimitiveType::Sphere));
       }},
      {"sprite replaced",
       [](MeshRenderer*, SpriteRenderer* s) {
         // The new sprite is half as high and has its pivot in the corner instead of the middle,
         // so both the size and the centre of the box change.
         s->sprite = Sprite::Create(Texture2D::WhiteTexture(), Rect(0, 0, 4, 2), Vector2(0, 0), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* top = GameObject::Create("top");
    auto* mid = GameObject::Create("mid");
    // The tree is top, then mid, then the box and the sprite side by side, which gives the cases a
    // parent and a grandparent to move.
    mid->transform()->SetParent(top->transform());
    MeshRenderer* box = MakeBox("box", {1, 2, 3});
    box->transform()->SetParent(mid->transform());
    auto* spriteObject = GameObject::Create("sprite");
    spriteObject->transform()->SetParent(mid->transform());
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(Texture2D::WhiteTexture(), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
    (void)FrameScene::Gather();
    // The change must come after a first gather; without one there would be no kept box that could
    // be out of date.
    c.change(box, sprite);
    const FrameScene scene = FrameScene::Gather();
    for (Renderer* r : {static_cast<Renderer*>(box), static_cast<Renderer*>(sprite)}) {
      auto it = std::find_if(scene.renderers.begin(), scene.renderers.end(),
                             [r](const FrameScene::Entry& e) { return e.renderer == r; });
      ASSERT_NE(it, scene.renderers.end());
      // Worked out from the renderer as it is now. The comparison is exact, with no tolerance, so
      // the kept box has to be the very same result.
      const Bounds fresh = r->bounds();
      EXPECT_EQ(it->bounds.center, fresh.center) << r->name();
      EXPECT_EQ(it->bounds.extents, fresh.extents) << r->name();
    }
    auto* filter = box->GetComponent<MeshFilter>();
    auto drawn = std::find_if(scene.renderers.begin(), scene.renderers.end(),
                              [box](const FrameScene::Entry& e) { return e.renderer == box; });
    // The entry's mesh must follow as well, down to null once the filter is gone.
    EXPECT_EQ(drawn->mesh, filter ? filter->sharedMesh() : nullptr);
    // Everything this case built hangs under top, so the next case starts without it.
    DestroyImmediate(top);
  }
}

TEST_F(RenderModelTest, OpaqueFrontToBackTransparentBackToFront) {
  Camera* cam = MakeCamera();
  auto glass = std::make_shared<Material>("Transparent/Diffuse");
  // Neither rising nor falling, so the order of creation cannot pass for a sorted one in either
  // list. The distances from the camera are 15, 11 and 13.
  for (float z : {5.0f, 1.0f, 3.0f}) {
    MakeBox("solid " + std::to_string(static_cast<int>(z)), {0, 0, z});
    MakeBox("glass " + std::to_string(static_cast<int>(z)), {0.5f, 0, z})->SetSharedMaterial(glass);
  }
  auto v = RenderView::ForCamera(*cam);
  ASSERT_EQ(v.opaque.size(), 3u);
  ASSERT_EQ(v.transparent.size(), 3u);
  // With three items, the first and the last settle where the middle one is.
  EXPECT_EQ(v.opaque[0].renderer->name(), "solid 1");
  EXPECT_EQ(v.opaque[2].renderer->name(), "solid 5");
  EXPECT_EQ(v.transparent[0].renderer->name(), "glass 5");
  EXPECT_EQ(v.transparent[2].renderer->name(), "glass 1");
}

// Keeps the callbacks in the order they came, so a repeated or missing one shows in the list.
class VisibilityProbe : public Behaviour {
  ENGINE_TYPE(VisibilityProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnBecameVisible() override { events.push_back("visible"); }
  void OnBecameInvisible() override { events.push_back("invisible"); }
  std::vector<std::string> events;
};
ENGINE_TEST_TYPE(VisibilityProbe)

TEST_F(RenderModelTest, BecameVisibleAndInvisibleFollowTheCameras) {
  MakeCamera();
  MeshRenderer* box = MakeBox("box", {0, 0, 0});
  auto* probe = box->gameObject()->AddComponent<VisibilityProbe>();
  Step();
  EXPECT_TRUE(box->isVisible());
  // The camera is at z = -10, so this puts the box 40 units behind it.
  box->transform()->SetPosition({0, 0, -50});
  Step();
  Step();
  EXPECT_FALSE(box->isVisible());
  box->transform()->SetPosition({0, 0, 3});
  Step();
  // Four steps gave three entries: the callbacks come when visibility changes, not on every frame.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

// Destroys its rival's object the moment it is seen.
class RivalProbe : public Behaviour {
  ENGINE_TYPE(RivalProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnBecameVisible() override {
    ++seen;
    // The object goes at once, inside the callback, while the other renderer may still be waiting
    // for its own. The Ref gives null when its target no longer exists, so nothing is destroyed
    // twice.
    if (GameObject* g = rival.Get()) DestroyImmediate(g);
  }
  // Static, because one of the two probes is destroyed along with its own count. It outlives the
  // test body, so a test must reset it before stepping.
  static inline int seen = 0;
  Ref<GameObject> rival;
};
ENGINE_TEST_TYPE(RivalProbe)

TEST_F(RenderModelTest, ARendererDestroyedByAnotherOnesVisibilityCallbackGetsNone) {
  MakeCamera();
  MeshRenderer* a = MakeBox("a", {-1, 0, 0});
  MeshRenderer* b = MakeBox("b", {1, 0, 0});
  auto* pa = a->gameObject()->AddComponent<RivalProbe>();
  auto* pb = b->gameObject()->AddComponent<RivalProbe>();
  pa->rival = Ref<GameObject>(b->gameObject());
  pb->rival = Ref<GameObject>(a->gameObject());
  RivalProbe::seen = 0;
  Step();
  // Whichever is told first removes the other, which is then told nothing.
  EXPECT_EQ(RivalProbe::seen, 1);
  // Comparing two truth values with "not equal" holds when exactly one of the objects is gone,
  // without saying which.
  EXPECT_NE(GameObject::Find("a") == nullptr, GameObject::Find("b") == nullptr);
  // The survivor stays in view, so a second step brings it no new callback.
  Step();
  EXPECT_EQ(RivalProbe::seen, 1);
}

TEST_F(RenderModelTest, ParticlePlayStateAndSimulate) {
  auto* root = GameObject::Create("fx");
  auto* ps = root->AddComponent<ParticleSystem>();
  auto* child = GameObject::Create("spark");
  child->transform()->SetParent(root->transform());
  auto* sub = child->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  ps->emissionRate = 10;
  ps->startLifetime = 1;
  sub->playOnAwake = false;
  // A system starts as soon as it is added, so clearing playOnAwake afterwards is not enough and
  // the child has to be stopped as well.
  sub->Stop();
  Advance(0.55f);
  // 10 a second over 0.55 s is about 5, and none has lived its full second yet. The margin of 1
  // allows for how the time falls into steps.
  EXPECT_NEAR(ps->particleCount(), 5, 1);
  Advance(2);
  EXPECT_NEAR(ps->particleCount(), 10, 1);  // a lifetime's worth
  ps->Pause();
  const int paused = ps->particleCount();
  Advance(0.5f);
  EXPECT_EQ(ps->particleCount(), paused);
  EXPECT_TRUE(ps->isPaused());

  // Restarts and runs half a second in one go: 10 a second gives 5, where continuing from the
  // paused state would have kept about 10. The child is not included and so stays stopped.
  ps->Simulate(0.5f, false, true);
  EXPECT_NEAR(ps->particleCount(), 5, 1);
  EXPECT_TRUE(sub->isStopped());
  ps->Play();  // with children
  EXPECT_TRUE(sub->isPlaying());
  // Stops the children too and clears the live particles, which is why the count is 0 with no time
  // passing.
  ps->Stop(true, true);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);

  // A one-shot system stops by itself once its particles are gone.
  ps->loop = false;
  ps->duration = 0.2f;
  ps->Play(false);
  // Emission ends after 0.2 s and the last particle a second later, so 2 s is more than the 1.2 s
  // needed.
  Advance(2);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
}

class GuiProbe : public Behaviour {
  ENGINE_TYPE(GuiProbe, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnGUI() override {
    // The tint applies to what is drawn after it, so the texture gets the alpha and the button is
    // drawn after white is put back.
    GUI::SetColor(Color(1, 1, 1, alpha));
    GUI::SetDepth(-10);
    GUI::DrawTexture(Rect(0, 0, 1280, 720), Texture2D::BlackTexture());
    GUI::SetColor(Color::White());
    if (GUI::Button(Rect(10, 10, 100, 30), "Skip")) ++clicks;
  }
  float alpha = 0.5f;
  int clicks = 0;
};
ENGINE_TEST_TYPE(GuiProbe)

TEST_F(RenderModelTest, OverlayCollectsDrawsEachFrameAndButtonsTakeClicks) {
  RenderSystem::Get();  // the app starts it; no camera here would
  auto* probe = GameObject::Create("fader")->AddComponent<GuiProbe>();
  Step();
  auto& cmds = RenderSystem::Get().gui.commands;
  // One texture and one button, in the order they were issued.
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].kind, GuiCommand::Kind::Texture);
  EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
  EXPECT_EQ(cmds[0].depth, -10);
  EXPECT_EQ(cmds[1].text, "Skip");
  // The button covers x from 10 to 110 and y from 10 to 40. This click is outside it, the next one
  // at (20, 20) inside.
  GUI::InjectClick({500, 500});  // misses
  Step();
  EXPECT_EQ(probe->clicks, 0);
  GUI::InjectClick({20, 20});
  Step();
  Step();
  EXPECT_EQ(probe->clicks, 1);  // once
  probe->SetEnabled(false);
  Step();
  // The list is collected anew each frame, so with its only source disabled it is empty and
  // nothing of the last frame lingers.
  EXPECT_TRUE(RenderSystem::Get().gui.commands.empty());
}

// An overlay behaviour that changes the others during the pass.
class GuiMeddler : public Behaviour {
  ENGINE_TYPE(GuiMeddler, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnGUI() override {
    ++passes;
    if (Behaviour* b = destroyNow.Get()) DestroyImmediate(b->gameObject());
    // Runs in every pass, not once: as long as the Ref is set, the target is switched off again
    // each time.
    if (Behaviour* b = disable.Get()) b->SetEnabled(false);
    if (spawn) {
      // Cleared before the new object is made, so one request gives one object. The spawned one
      // has the flag off and makes none itself.
      spawn = false;
      spawned = GameObject::Create("spawned")->AddComponent<GuiMeddler>();
    }
  }
  Ref<Behaviour> destroyNow, disable;
  bool spawn = false;
  int passes = 0;
  Ref<GuiMeddler> spawned;
};
ENGINE_TEST_TYPE(GuiMeddler)

TEST_F(RenderModelTest, OverlayPassSurvivesBehavioursDestroyedDisabledAndAddedDuringIt) {
  RenderSystem::Get();
  auto* first = GameObject::Create("first")->AddComponent<GuiMeddler>();
  auto* doomed = GameObject::Create("doomed")->AddComponent<GuiMeddler>();
  auto* dozing = GameObject::Create("dozing")->AddComponent<GuiMeddler>();
  auto* last = GameObject::Create("last")->AddComponent<GuiMeddler>();
  // The first behaviour acts on two that come after it in the same pass, so the pass meets one
  // that is gone and one that is off, and must still reach the last.
  first->destroyNow = Ref<Behaviour>(doomed);
  first->disable = Ref<Behaviour>(dozing);
  first->spawn = true;
  Step();
  EXPECT_EQ(first->passes, 1);
  // Switched off before its turn came, so it is skipped in this very pass, not from the next one
  // on.
  EXPECT_EQ(dozing->passes, 0);
  EXPECT_EQ(last->passes, 1);
  ASSERT_TRUE(first->spawned);
  EXPECT_EQ(first->spawned->passes, 0);  // joins from the next pass
  Step();
  EXPECT_EQ(first->spawned->passes, 1);
  // Has to be cleared before the target is enabled again, or the first behaviour would disable it
  // once more ahead of its turn.
  first->disable = Ref<Behaviour>();
  dozing->SetEnabled(true);
  last->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(dozing->passes, 1);
  // Two passes from the two steps before; an inactive object adds none, though its behaviour is
  // still enabled.
  EXPECT_EQ(last->passes, 2);
}

TEST_F(RenderModelTest, WithoutAGpuTheFrameRunsAndCaptureFailsClearly) {
  MakeCamera();
  MakeBox("box", {0, 0, 0});
  // Refused when asked for, with the reason in the log, so the steps that follow have no capture
  // waiting.
  EXPECT_FALSE(render::RequestScreenshot(runtime(), 2, DataDir() / "shot.png"));
  EXPECT_TRUE(Log().Contains("cannot be taken: no GPU context"));
  Camera* cam = Camera::main();
  EXPECT_FALSE(cam->Render());
  Step(3);
  // The camera's view is still worked out each frame, because visibility depends on it even when
  // nothing is drawn.
  EXPECT_EQ(RenderSystem::Get().LastViews().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(DataDir() / "shot.png"));
}

TEST(ScreenshotArgument, FrameAndFileOrAClearReason) {
  int frame = 0;
  std::filesystem::path file;
  std::string error;
  ASSERT_TRUE(render::ParseScreenshotArgument("5:out/shot.png", frame, file, error)) << error;
  EXPECT_EQ(frame, 5);
  EXPECT_EQ(file, "out/shot.png");
  // The extension is matched without regard to case, and the name itself needs no folder.
  ASSERT_TRUE(render::ParseScreenshotArgument("12:C.JPG", frame, file, error));
  // In turn: nothing at all, no colon, no frame, no file, a frame below 1, one that is no number,
  // an unsupported extension, and a number too large for an int.
  for (const char* bad : {"", "5", ":a.png", "5:", "0:a.png", "-1:a.png", "x:a.png", "5:a.bmp", "99999999999:a.png"}) {
    // Emptied each time, so the check below sees the message of this argument and not one left
    // from the last.
    error.clear();
    EXPECT_FALSE(render::ParseScreenshotArgument(bad, frame, file, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // Still the value from the last good argument: a failed parse must not write to its outputs.
  EXPECT_EQ(frame, 12);  // untouched by the failures
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class SceneLightingTest : public testing::RuntimeFixture {};

TEST_F(SceneLightingTest, AuthoredLightingBecomesTheRenderSettingsWhenTheSceneLoads) {
  // A failed load stops the test here, since the settings read below would then be defaults and
  // not the scene's.
  ASSERT_NE(
      SceneManager::Get().LoadSceneFileNow("CraneCity", SceneManager::BuildIndexOf("CraneCity"), LoadSceneMode::Single),
      nullptr);
  auto sky = RenderSettings::skybox();
  ASSERT_NE(sky, nullptr) << "the city brings its sky";
  EXPECT_EQ(sky->Path(), "City/Materials/Sky");
  // This value and the sky's path come from the authored scene, so a change to its lighting has to
  // be made here too.
  EXPECT_FLOAT_EQ(RenderSettings::ambientLight().r, 0.45f);
}

}  // namespace
}  // namespace engine
