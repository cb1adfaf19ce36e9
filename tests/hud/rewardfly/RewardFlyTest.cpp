// Reward flights: anchors listed while enabled, the clone's rise, flight and fade on real time, and the panel
// entries that pick a flight by the counter it feeds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hub/TimeManager.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/FinalPosition.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "hud/rewardfly/RewardAnimType.h"

namespace {

using PositionType = FinalPosition::PositionType;

class RewardFly : public engine::testing::RuntimeFixture {
 protected:
  // The type is set while the object is inactive, because an anchor enters the list when it is
  // enabled. Activating it last lists it with its final type and position.
  FinalPosition* Anchor(PositionType type, engine::Vector3 at) {
    auto* object = engine::GameObject::Create("Anchor");
    object->transform()->SetPosition(at);
    object->SetActive(false);
    auto* anchor = object->AddComponent<FinalPosition>();
    anchor->positionType = type;
    object->SetActive(true);
    return anchor;
  }
  // A label template at the origin under a panel, and its animation (defaults: 2 s, 40 up).
  GetRewardAnim* Anim(PositionType type) {
    // The label keeps the default position, so the clone's coordinates in the tests are also the
    // distances it has travelled.
    auto* panel = engine::GameObject::Create("Panel");
    auto* label = engine::GameObject::Create("Label");
    label->transform()->SetParent(panel->transform(), false);
    label->AddComponent<engine::Text>()->text = "0";
    auto* anim = panel->AddComponent<GetRewardAnim>();
    anim->targetText = engine::Ref<engine::Transform>(label->transform());
    anim->finalPositionType = type;
    return anim;
  }
  // The live clones of the template.
  static std::vector<engine::GameObject*> Clones(GetRewardAnim* anim) {
    // Clones are recognised by name only. Labels made by this fixture share one name, so with
    // several animations in a test the list would mix their clones.
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* g : engine::FindObjectsOfType<engine::GameObject>())
      if (g->name() == anim->targetText->gameObject()->name() + "(Clone)") out.push_back(g);
    return out;
  }
};

TEST_F(RewardFly, TheAnchorEnabledLastWinsAndADisabledOneIsNeverATarget) {
  FinalPosition* first = Anchor(PositionType::Money, {});
  FinalPosition* second = Anchor(PositionType::Money, {});
  Anchor(PositionType::Gold, {});
  EXPECT_EQ(FinalPosition::GetFinalPosition(PositionType::Money), second);
  // Disabling removes the anchor from the choice, and the one enabled before it takes over again.
  second->gameObject()->SetActive(false);
  EXPECT_EQ(FinalPosition::GetFinalPosition(PositionType::Money), first);
  second->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);  // no second entry
  // The list holds the two money anchors and the gold one. Activating an object that is already
  // active must not add a fourth entry.
  EXPECT_EQ(FinalPosition::positionList.size(), 3u);
  // Destroyed at once, not at the end of the frame, so the next line can already check that the
  // dead anchor has left the list.
  engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(FinalPosition::GetFinalPosition(PositionType::Money), first);
  EXPECT_EQ(FinalPosition::GetFinalPosition(PositionType::TokenKeys), nullptr);
}

// The object named FWindow is only a fallback. It answers while no anchor of that type is enabled,
// and gives way as soon as one is.
TEST_F(RewardFly, TheFWindowAnchorComesBeforeTheObjectOfThatName) {
  auto* named = engine::GameObject::Create("FWindow");
  EXPECT_EQ(FinalPosition::GetFWindow(), named->transform());
  FinalPosition* anchor = Anchor(PositionType::FWindow, {});
  EXPECT_EQ(FinalPosition::GetFWindow(), anchor->transform());
}

TEST_F(RewardFly, AFlightReachesItsAnchorAt1point8AndItsCreditComesAt2EvenWhilePaused) {
  Anchor(PositionType::Money, {300, 200, 0});
  GetRewardAnim* anim = Anim(PositionType::Money);
  auto* label = anim->targetText->GetComponent<engine::Text>();
  TimeManager::scale(0);
  int credits = 0;
  // The label passed for the text is the template itself, so it has to be written first for the
  // clone to copy the new text.
  GetRewardAnim::PlayRewardAnim(5, label, anim, [&] { ++credits; });
  EXPECT_EQ(label->text, "+5") << "written before the clone is made";
  // The clone does not exist until a frame has run after the call.
  Step();
  auto clones = Clones(anim);
  ASSERT_EQ(clones.size(), 1u);
  EXPECT_EQ(clones[0]->GetComponent<engine::Text>()->text, "+5");
  // The rise covers 40 in one second, so after 0.95 s and the first step it stands near 39,
  // straight above its start.
  Advance(0.95f);
  EXPECT_NEAR(clones[0]->transform()->position().y, 39, 1.5f) << "rising for the first second";
  EXPECT_NEAR(clones[0]->transform()->position().x, 0, 0.01f);
  // This brings the time to 1.8 s: one second of rise, then 0.8 s of flight to the anchor at (300,
  // 200). The last 0.2 s are for the fade.
  Advance(0.85f);
  EXPECT_NEAR(clones[0]->transform()->position().x, 300, 0.5f);
  EXPECT_NEAR(clones[0]->transform()->position().y, 200, 0.5f);
  EXPECT_EQ(credits, 0);
  Advance(0.2f);
  EXPECT_EQ(credits, 1);
  EXPECT_TRUE(Clones(anim).empty());
  EXPECT_EQ(anim->targetText->position().y, 0) << "the template never moves";
}

// The panel that played a flight closes while its label flies to the counter: the label still fades there and goes,
// instead of staying on the counter.
TEST_F(RewardFly, AFlightWhosePanelClosesMidwayStillFadesAtTheCounter) {
  FinalPosition* counter = Anchor(PositionType::Money, {300, 200, 0});
  GetRewardAnim* anim = Anim(PositionType::Money);
  // The name is read before the panel is destroyed, since the animation and its template go with
  // it.
  const std::string clone = anim->targetText->gameObject()->name() + "(Clone)";
  anim->PlayAnim();
  Advance(1.2f);  // risen, now flying under the counter
  // The clone has left the panel by now and hangs under the counter, so it outlives the panel. Its
  // fade therefore cannot depend on anything the panel owns.
  engine::Destroy(anim->gameObject());
  Advance(1.0f);
  int left = 0;
  // Each comparison adds 0 or 1, so the loop counts the clones still alive.
  for (engine::GameObject* g : engine::FindObjectsOfType<engine::GameObject>()) left += g->name() == clone;
  EXPECT_EQ(left, 0);
  EXPECT_EQ(counter->transform()->childCount(), 0);
}

TEST_F(RewardFly, WithoutAnAnchorTheCloneRisesAndFadesInPlace) {
  // No gold anchor exists in this test, so there is nowhere to fly once the rise is over.
  GetRewardAnim* anim = Anim(PositionType::Gold);
  int credits = 0;
  GetRewardAnim::PlayRewardAnim("+20", nullptr, anim, [&] { ++credits; });
  // At 1.1 s the clone is halfway through its 0.2 s fade; at 1.25 s it is gone. The credit still
  // waits for the full 2 s.
  Advance(1.1f);
  auto clones = Clones(anim);
  ASSERT_EQ(clones.size(), 1u) << "fading right after the rise";
  EXPECT_NEAR(clones[0]->transform()->position().y, 40, 0.01f);
  Advance(0.15f);
  EXPECT_TRUE(Clones(anim).empty());
  EXPECT_EQ(credits, 0) << "the credit keeps its time";
  Advance(0.8f);
  EXPECT_EQ(credits, 1);
  // Without an animation nothing could call back later, so the credit has to run inside the call
  // or it would be lost.
  GetRewardAnim::PlayRewardAnim("+1", nullptr, nullptr, [&] { ++credits; });
  EXPECT_EQ(credits, 2) << "no animation: at once";
}

TEST_F(RewardFly, APanelPlaysTheFirstEntryOfTheCounterOrCreditsAtOnce) {
  // Two entries feed the gold counter, so the returned address shows that the first match is the
  // one played.
  std::vector<RewardAnimType> entries(3);
  entries[0].rewardAnim = engine::Ref<GetRewardAnim>(Anim(PositionType::Money));
  entries[1].rewardAnim = engine::Ref<GetRewardAnim>(Anim(PositionType::Gold));
  entries[2].rewardAnim = engine::Ref<GetRewardAnim>(Anim(PositionType::Gold));
  RewardAnimType::Init(entries);
  EXPECT_FALSE(entries[1].rewardAnim->gameObject()->activeSelf()) << "the templates are out of sight";
  int credits = 0;
  EXPECT_EQ(RewardAnimType::PlayRewardAnim(entries, PositionType::Gold, nullptr, "+1", [&] { ++credits; }),
            &entries[1]);
  // No entry feeds this counter: the result is null and the credit runs at once. The gold credit
  // is still in the air, which is why the count is 1 here and 2 after the flight.
  EXPECT_EQ(RewardAnimType::PlayRewardAnim(entries, PositionType::ColorTime3, nullptr, "+1", [&] { ++credits; }),
            nullptr);
  EXPECT_EQ(credits, 1);
  Advance(2.05f);
  EXPECT_EQ(credits, 2);
}

}  // namespace
