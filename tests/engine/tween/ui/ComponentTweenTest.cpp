/*
 * Starts tweens on rect transforms, graphics, canvas groups, a lens flare and materials, advances
 * the fixture's clock by fixed frames and compares the animated values with hand-computed ones.
 * Step(n) runs n frames, so each expectation depends on how many frames were stepped before it.
 * The active count and the results of the kill calls show that finished, killed or orphaned tweens
 * do not linger.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/tween/ui/CanvasGroupTween.h"
#include "engine/tween/ui/GraphicTween.h"
#include "engine/tween/ui/RectTransformTween.h"
#include "engine/tween/ui/RenderTween.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class ComponentTweenTest : public testing::RuntimeFixture {
 protected:
  // With 0.1 s per frame, Step(5) puts a one-second linear tween exactly half way.
  ComponentTweenTest() { SetFrameTime(0.1f); }
};

TEST_F(ComponentTweenTest, UiValuesWhilePaused) {
  Time::SetTimeScale(0);  // menus animate while the game is paused
  GameObject* g = GameObject::Create("panel");
  auto* rect = g->AddComponent<RectTransform>();
  auto* image = g->AddComponent<Text>();  // any graphic
  auto* group = g->AddComponent<CanvasGroup>();
  GameObject* label = GameObject::Create("label");
  auto* text = label->AddComponent<Text>();
  image->color = Color(1, 1, 1, 1);
  // With the time scale at 0 the tween would stand still unless it ignored the scale. Linear
  // easing makes half the time half the distance: (100, -50.5) becomes (50, -25.25).
  RectTransformTween::AnchorPos(rect, {100, -50.5f}, 1)->SetEase(Ease::Linear)->SetIgnoreTimeScale();
  RectTransformTween::SizeDelta(rect, {15, 80}, 1)->SetIgnoreTimeScale();
  GraphicTween::Fade(image, 0, 1)->SetEase(Ease::Linear)->SetIgnoreTimeScale();
  GraphicTween::ToColor(text, Color::Red(), 1)->SetIgnoreTimeScale();
  CanvasGroupTween::Fade(group, 0.25f, 1)->SetIgnoreTimeScale();
  Step(5);
  EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, -25.25f, 1e-3f);  // not snapped to whole units
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(image->color.r, 1.0f);
  // Eleven frames make 1.1 s, past the one-second duration, so the end values can be compared
  // exactly.
  Step(6);
  EXPECT_EQ(rect->sizeDelta(), Vector2(15, 80));
  EXPECT_EQ(text->color, Color::Red());
  EXPECT_NEAR(group->alpha, 0.25f, 1e-6f);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(ComponentTweenTest, LensFlareTweensAreCountedWhenKilled) {
  GameObject* g = GameObject::Create("lamp");
  auto* flare = g->AddComponent<LensFlare>();
  // Endless loops never complete by themselves, so both tweens are still there for Kill to count.
  RenderTween::ToColor(flare, Color::Red(), 0.3f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
  RenderTween::Brightness(flare, 0, 0.3f)->SetLoops(-1, LoopType::Yoyo);
  Step(2);
  EXPECT_LT(flare->color.g, 1.0f);
  EXPECT_EQ(Tween::Kill(flare), 2);
  EXPECT_EQ(Tween::Kill(flare), 0);
}

TEST_F(ComponentTweenTest, MaterialColourByNameAndItsLifetime) {
  auto material = std::make_shared<Material>();
  material->SetColor("_TintColor", Color::White());
  RenderTween::ToColor(material, Color(0, 0, 0, 0), 1, "_TintColor")->SetEase(Ease::Linear);
  Step(5);
  EXPECT_NEAR(material->GetColor("_TintColor").r, 0.5f, 1e-4f);
  // Killing leaves the colour where it stood, without a jump to the end; the next five frames must
  // not change it.
  EXPECT_EQ(Tween::KillAsset(material.get()), 1);
  Step(5);
  EXPECT_NEAR(material->GetColor("_TintColor").r, 0.5f, 1e-4f);

  // A material nobody holds any more: its tween is dropped.
  auto temporary = std::make_shared<Material>();
  RenderTween::ToColor(temporary, Color::Red(), 1);
  temporary.reset();
  Step();
  EXPECT_EQ(Tween::ActiveCount(), 0);

  // Missing components: nothing happens.
  GraphicTween::Fade(nullptr, 0, 1);
  RectTransformTween::SizeDelta(nullptr, {1, 1}, 0);
  CanvasGroupTween::Fade(nullptr, 0, 0);
  RenderTween::ToColor(std::shared_ptr<Material>(), Color::Red(), 1);
  Step(2);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
