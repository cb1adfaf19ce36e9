// Line and transform tracking, the material blink and scroll, and the small visual and number utilities.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/utilities/LineItemTrack.h"
#include "tools/utilities/LineMathf.h"
#include "tools/utilities/MatColorAnim.h"
#include "tools/utilities/MaterialMovingOffset.h"
#include "tools/utilities/MeshRendererInit.h"
#include "tools/utilities/ModNumbers.h"
#include "tools/utilities/RandomMaterial.h"
#include "tools/utilities/RenderSkyboxCubemap.h"
#include "tools/utilities/SetGameObjectLayer.h"
#include "tools/utilities/SetParent.h"
#include "tools/utilities/SkyBoxRotationControl.h"
#include "tools/utilities/TransformCenterPositionTrack.h"
#include "tools/utilities/TransformTrack.h"

namespace {

using engine::Vector3;

// Compares each axis within 0.001, since rotations and normalising leave small rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

class Utilities : public engine::testing::RuntimeFixture {};

TEST_F(Utilities, ARodStretchesToItsTargetByItsUnitLength) {
  struct Case {
    float unitLength, expected;
  };
  // The target is 5 away, so a unit length of 2 gives a z scale of 5 / 2 = 2.5. A unit length of 0
  // cannot divide, and the distance itself becomes the scale.
  for (const Case c : {Case{2, 2.5f}, Case{0, 5}}) {
    auto* rod = engine::GameObject::Create("Rod");
    rod->transform()->SetLocalScale({0.2f, 0.3f, 1});
    auto* target = engine::GameObject::Create("RodTarget");
    target->transform()->SetPosition({0, 0, 5});
    auto* track = rod->AddComponent<LineItemTrack>();
    track->rootItem = rod->transform();
    track->targetDot = target->transform();
    track->unitLength = c.unitLength;
    // Called directly, so the stretch is there before any frame has run.
    track->FreshLine();
    EXPECT_NEAR(rod->transform()->localScale().z, c.expected, 1e-4f) << c.unitLength;
    EXPECT_NEAR(rod->transform()->localScale().x, 0.2f, 1e-6f) << "the other sides keep their values";
    target->transform()->SetPosition({5, 0, 0});
    // The component follows by itself in its frame update; nothing calls FreshLine after the move.
    Step();
    ExpectNear(rod->transform()->forward(), {1, 0, 0}, "turned towards the moved target");
  }
  // An axis value outside the enumeration reads as 0 and writes nothing. The log is looked at once
  // after both calls, so it does not tell which of them reported the error.
  auto* any = engine::GameObject::Create("X")->AddComponent<LineItemTrack>();
  Vector3 v{1, 2, 3};
  EXPECT_EQ(any->GetValue(v, static_cast<LineItemTrack::LineAxis>(5)), 0);
  any->SetValue(v, static_cast<LineItemTrack::LineAxis>(5), 9);
  EXPECT_EQ(v, (Vector3{1, 2, 3}));
  EXPECT_TRUE(Log().Contains("Error Axis ", engine::LogLevel::Error));
}

TEST_F(Utilities, TrackingCopiesTheChosenAxesScaledByTheirFactors) {
  auto* source = engine::GameObject::Create("Source");
  source->transform()->SetPosition({3, 4, 5});
  auto* follower = engine::GameObject::Create("Follower");
  follower->transform()->SetPosition({-1, -1, -1});
  auto* track = follower->AddComponent<TransformTrack>();
  track->targetTrackPositionTransform = source->transform();
  track->currentPositionTransform = follower->transform();
  // A factor of 0 means the axis is not tracked, rather than scaled to 0: x becomes 3 * 1, y keeps
  // the follower's -1, and z becomes 5 * 2 = 10.
  track->trackPositionFlag = {1, 0, 2};
  track->TrackInfo();
  EXPECT_EQ(follower->transform()->position(), (Vector3{3, -1, 10}));
  // tempValue holds the follower's position from before the move.
  EXPECT_EQ(track->tempValue, (Vector3{-1, -1, -1}));

  auto* center = engine::GameObject::Create("Center")->AddComponent<TransformCenterPositionTrack>();
  center->centerTransform = center->transform();
  // The result is the middle of the extremes, not the mean. In z the items lie at 0, 0 and 6,
  // whose middle is 3 while the mean would be 2. In x it is halfway from 0 to 4, in y halfway from
  // -2 to 2.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{4, 2, 0}, Vector3{2, -2, 6}}) {
    auto* item = engine::GameObject::Create("Item");
    item->transform()->SetPosition(p);
    center->itemList.emplace_back(item->transform());
  }
  Step();
  EXPECT_EQ(center->transform()->position(), (Vector3{2, 0, 3}));
}

TEST_F(Utilities, NearestPointOfASegment) {
  auto* math = engine::GameObject::Create("Math")->AddComponent<LineMathf>();
  struct Case {
    Vector3 position, expected;
  };
  // Positions beside the segment drop straight onto it, and those beyond an end, at x = -1 and x =
  // 9, give that end. The rows fall on both halves because the method starts from whichever end is
  // nearer.
  const Case cases[] = {{{1, 1, 0}, {1, 0, 0}}, {{-1, 1, 0}, {0, 0, 0}}, {{3, 5, 0}, {3, 0, 0}},
                        {{9, -2, 0}, {4, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};
  for (const auto& c : cases)
    ExpectNear(math->GetNearstPointInSegment(c.position, {0, 0, 0}, {4, 0, 0}), c.expected, "nearest");
  // The position is nearer to the second end: 1 * 1 + 5 * 5 = 26 against 3 * 3 + 5 * 5 = 34 for
  // the first.
  math->GetNearstPointInSegment({3, 5, 0}, {0, 0, 0}, {4, 0, 0});
  EXPECT_FALSE(math->closeFirstPoint);
  EXPECT_NEAR(math->distance1, std::sqrt(26.0f), 1e-4f) << "the distance to the nearer end after the swap";
}

class Materials : public engine::testing::RuntimeFixture {
 protected:
  // Each call makes its own material, so a colour changed in one test cannot show up in another.
  engine::MeshRenderer* Painted(engine::Color c) {
    auto* go = engine::GameObject::Create("Painted");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>();
    m->SetColor("_TintColor", c);
    r->SetSharedMaterial(m);
    return r;
  }
};

TEST_F(Materials, TheBlinkGoesOnAtTimeScaleZeroAndTheStopRestoresTheFirstColour) {
  const engine::Color start{0.2f, 0.4f, 0.6f, 0.8f};
  auto* r = Painted(start);
  auto* blink = r->gameObject()->AddComponent<MatColorAnim>();
  // No frame has run yet, so starting has to fetch the material and the first colour itself if
  // they are not there.
  blink->StartMaterialAnimation();  // before the first frame, from a trigger
  blink->StartMaterialAnimation();  // twice
  // A blink on game time would stand still from here on, and the alpha would stay at 0.8.
  engine::Time::SetTimeScale(0);
  Advance(0.5f);
  const float alpha = blink->material->GetColor("_TintColor").a;
  EXPECT_LT(alpha, 0.7f) << "fading on real time";
  blink->StopMaterialAnimation();
  // The extra half second is needed: a second blink that survived the stop would go on changing
  // the colour in it.
  Advance(0.5f);
  const engine::Color after = blink->material->GetColor("_TintColor");
  EXPECT_EQ(after, start) << "both blinks ended";
  EXPECT_FALSE(blink->IsAnimating());
}

TEST_F(Materials, TheScrollWrapsAndDisablingPutsTheFirstOffsetBack) {
  auto material = std::make_shared<engine::Material>();
  material->SetTextureOffset("_MainTex", {0.1f, 0});
  auto* go = engine::GameObject::Create("Belt");
  auto* scroll = go->AddComponent<MaterialMovingOffset>();
  scroll->targetMaterial = material;
  // From 0.1 and 0 this gives 1.5 and -0.25, which wrap to 0.5 and 0.75.
  scroll->MoveOffset({1.4f, -0.25f});
  EXPECT_NEAR(scroll->nowOffset.x, 0.5f, 1e-5f);
  EXPECT_NEAR(scroll->nowOffset.y, 0.75f, 1e-5f) << "below 0 wraps to near 1";
  // Disabling puts 0.1 back into the shared material, but nowOffset keeps 0.5.
  scroll->SetEnabled(false);
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.1f, 1e-6f);
  scroll->SetEnabled(true);
  scroll->moveSpeed = {0.5f, 0};
  // Half a second at 0.5 per second adds 0.25 to the kept 0.5. Starting again from the material's
  // 0.1 would end near 0.35.
  Advance(0.5f);
  EXPECT_NEAR(scroll->nowOffset.x, 0.75f, 0.02f) << "goes on from where it stopped";
}

TEST_F(Utilities, SkyboxTurnsOnGameTimeAndWraps) {
  auto sky = std::make_shared<engine::Material>("Skybox/Cubemap");
  sky->SetFloat("_Rotation", 359.8f);
  auto* turn = engine::GameObject::Create("Sky")->AddComponent<SkyBoxRotationControl>();
  turn->ChangeSkyBox(sky);
  // Four frames of 0.25 seconds make one second: 359.8 + 0.5 = 360.3, which wraps to 0.3.
  SetFrameTime(0.25f);
  Step(4);
  EXPECT_NEAR(sky->GetFloat("_Rotation"), 0.3f, 1e-3f) << "0.5 degrees in a second";
  engine::Time::SetTimeScale(0);
  Step();
  EXPECT_NEAR(sky->GetFloat("_Rotation"), 0.3f, 1e-3f) << "still while time stands";
  // Changing the skybox, even to none, gives the old material its first rotation back, since a
  // material may be used elsewhere and would otherwise keep the turn.
  turn->ChangeSkyBox(nullptr);
  EXPECT_NEAR(sky->GetFloat("_Rotation"), 359.8f, 1e-3f) << "let go with its starting rotation";
}

TEST_F(Utilities, SmallUtilitiesTables) {
  // Reflection renders: every frame at 0, else on multiples.
  RenderSkyboxCubemap cube;
  // An interval of 0 cannot be used as a divisor, so it means every frame. At 30, frame 60 leaves
  // no remainder and frame 61 leaves 1.
  cube.frameCountInterval = 0;
  EXPECT_TRUE(cube.Due(7));
  cube.frameCountInterval = 30;
  EXPECT_TRUE(cube.Due(60));
  EXPECT_FALSE(cube.Due(61));

  struct Fraction {
    int n, d, max, rn, rd;
  };
  auto* mod = engine::GameObject::Create("Mod")->AddComponent<ModNumbers>();
  // The maximum limits the divisors that are tried. 12/18 reduces fully to 2/3 under 100, but
  // under 2 it is only halved to 6/9, although 3 would still divide both. 0/7 becomes 0/1, while
  // 0/0 and a maximum of 0 leave the numbers as they are.
  for (const Fraction f : {Fraction{12, 18, 100, 2, 3}, Fraction{12, 18, 2, 6, 9}, Fraction{0, 7, 100, 0, 1},
                           Fraction{0, 0, 100, 0, 0}, Fraction{5, 10, 0, 5, 10}}) {
    mod->numerator = f.n;
    mod->denominator = f.d;
    mod->maxModNumber = f.max;
    mod->CaculeteFraction();
    EXPECT_EQ(mod->resultNumerator, f.rn) << f.n << "/" << f.d << " max " << f.max;
    EXPECT_EQ(mod->resultDenominator, f.rd) << f.n << "/" << f.d << " max " << f.max;
  }
}

TEST_F(Utilities, MaterialChoiceAndGuardedSetUps) {
  auto* go = engine::GameObject::Create("Prop");
  auto* r = go->AddComponent<engine::MeshRenderer>();
  auto* pick = go->AddComponent<RandomMaterial>();
  pick->meshRenderer = r;
  Step();  // RandomColor without materials: an error, nothing changed
  EXPECT_TRUE(Log().Contains("no materials", engine::LogLevel::Error));
  for (int i = 0; i < 3; ++i) pick->colorfulMaterial.push_back(std::make_shared<engine::Material>());
  // 2 is the last index of three materials, so the next one wraps to 0.
  pick->id = 2;
  pick->NextColorMaterial();
  EXPECT_EQ(pick->id, 0);
  EXPECT_EQ(r->sharedMaterial(), pick->colorfulMaterial[0]);

  auto* layer = engine::GameObject::Create("Layered")->AddComponent<SetGameObjectLayer>();
  // An unknown name must leave the layer alone, so the present one is noted instead of assuming a
  // default.
  const int before = layer->gameObject()->layer();
  layer->targetlayerName = "NoSuchLayer";
  layer->SetToTargetLayer();
  EXPECT_EQ(layer->gameObject()->layer(), before);
  EXPECT_TRUE(Log().Contains("no layer named \"NoSuchLayer\"", engine::LogLevel::Error));

  auto* init = engine::GameObject::Create("Init")->AddComponent<MeshRendererInit>();
  // No renderer has been assigned; the call has to report that and return.
  init->SetMeshRendererState();
  EXPECT_TRUE(Log().Contains("Target MeshRenderer is null", engine::LogLevel::Error));
}

TEST_F(Utilities, SetParentLiftsAnObjectToTheTopKeepingItsPose) {
  auto* a = engine::GameObject::Create("A");
  a->transform()->SetPosition({1, 0, 0});
  auto* b = engine::GameObject::Create("B");
  b->transform()->SetParent(a->transform(), false);
  // B's quarter turn points C's local +z along world +x, so C stands at 1 + 2 = 3 on x. Clearing
  // the parent without correcting the local pose would put it at (0, 0, 2).
  b->transform()->SetLocalEulerAngles({0, 90, 0});
  auto* c = engine::GameObject::Create("C");
  c->transform()->SetParent(b->transform(), false);
  c->transform()->SetLocalPosition({0, 0, 2});
  const Vector3 before = c->transform()->position();
  // The component needs no call or setting: after one frame its object has no parent.
  c->AddComponent<SetParent>();
  Step();
  EXPECT_EQ(c->transform()->parent(), nullptr);
  ExpectNear(c->transform()->position(), before, "world pose kept");
}

}  // namespace
