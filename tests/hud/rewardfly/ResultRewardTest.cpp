// The result panel's reward block: the two sides' rows, finishing by itself without an advert, and the coin payer
// that multiplies the panel's lines.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "hud/rewardfly/RewardResponses.h"

namespace {

class ResultReward : public engine::testing::RuntimeFixture {
 protected:
  // The optional parent lets a test put a line under an inactive object, which makes the line
  // inactive in the hierarchy although its own flag is still on.
  engine::Text* Line(const char* value, engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create("Line");
    if (parent) o->transform()->SetParent(parent->transform(), false);
    auto* t = o->AddComponent<engine::Text>();
    t->text = value;
    return t;
  }
  // A payer whose flight (2 s) flies "+amount".
  RewardResponses* Payer() {
    auto* block = engine::GameObject::Create("Block");
    auto* payer = block->AddComponent<RewardResponses>();
    auto* fly = engine::GameObject::Create("Fly");
    auto* label = Line("");
    // The same label is both what the animation flies and what the payer writes the amount into,
    // so the flying text shows the sum.
    fly->AddComponent<GetRewardAnim>()->targetText = engine::Ref<engine::Transform>(label->transform());
    payer->cashAnim = engine::Ref<engine::GameObject>(fly);
    payer->cashAnimText = engine::Ref<engine::Text>(label);
    return payer;
  }
  // A row has separate labels for the amount and the ratio, and its type decides which ShowInfo
  // calls are meant for it.
  ResultInfoDetail* Row(ResultInfoDetailType type) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<ResultInfoDetail>();
    row->infoType = type;
    row->rewardInfo = engine::Ref<engine::Text>(Line(""));
    row->ratioInfo = engine::Ref<engine::Text>(Line(""));
    return row;
  }
  static int Coins() { return Main::Sington()->GetUserData()->money(); }
};

TEST_F(ResultReward, MultiplyingTheLinesShowsTheDoubleAndPaysOnlyWhenAsked) {
  // Both modes run the same figures. Only the payment, the time the lines take and the block's
  // final state differ between them.
  for (const bool apply : {false, true}) {
    SCOPED_TRACE(apply);
    RewardResponses* payer = Payer();
    payer->TargetText = engine::Ref<engine::Text>(Line("150"));
    payer->TargetMultiText = engine::Ref<engine::Text>(Line("x1"));
    payer->TargetTotalText = engine::Ref<engine::Text>(Line("500"));
    auto* hidden = engine::GameObject::Create("Hidden");
    hidden->SetActive(false);
    // The second line is active itself but sits under a hidden parent, so leaving it out takes a
    // check of the whole hierarchy.
    payer->additionTargetText = {engine::Ref<engine::Text>(Line("40")), engine::Ref<engine::Text>(Line("7", hidden))};
    const int coins = Coins();
    // The return value is the extra alone: (150 + 40) * 1 = 190. Counting the hidden 7 would give
    // 197.
    EXPECT_EQ(payer->CoinReward_AdditionMulti2(1, apply), 190) << "the inactive line is not counted";
    // No time has passed since the call, so a requested payment is credited at once and does not
    // wait for the flight.
    EXPECT_EQ(Coins() - coins, apply ? 190 : 0);
    // Just past the 2 s flight. When the payment is applied, the lines need about one second more
    // to reach their new figures.
    Advance(2.05f);
    if (apply) Advance(1.1f);
    // With a multiplier of 1 each line gains its own value once: 150 becomes 300, 40 becomes 80
    // and x1 becomes x2. The total is not doubled; it grows by the extra, 500 + 190 = 690.
    EXPECT_EQ(payer->TargetText->text, "300");
    EXPECT_EQ(payer->additionTargetText[0]->text, "80");
    EXPECT_EQ(payer->TargetMultiText->text, "x2");
    EXPECT_EQ(payer->TargetTotalText->text, "690");
    Advance(0.3f);
    EXPECT_EQ(payer->gameObject()->activeSelf(), !apply) << "a counted payment hides its block";
  }
}

// TargetText is left empty on purpose. The first extra line is moved out of the list into that
// place, not copied, so it cannot be counted twice: (10 + 20) * 2 = 60.
TEST_F(ResultReward, WithoutAMainLineTheFirstExtraLineBecomesIt) {
  RewardResponses* payer = Payer();
  payer->additionTargetText = {engine::Ref<engine::Text>(Line("10")), engine::Ref<engine::Text>(Line("20"))};
  EXPECT_EQ(payer->CoinReward_AdditionMulti2(2, false), 60);
  // The text still reads 10 because no time has passed; only the role of the line has changed.
  EXPECT_EQ(payer->TargetText->text, "10");
  ASSERT_EQ(payer->additionTargetText.size(), 1u);
}

TEST_F(ResultReward, APlainRewardFliesThenCreditsAndANonNumberReadsZero) {
  RewardResponses* payer = Payer();
  const int coins = Coins();
  // A reward of nothing still writes its label, and its later credit adds 0, so it does not
  // disturb the sum checked below.
  payer->CoinReward(0);
  EXPECT_EQ(payer->cashAnimText->text, "+0");
  payer->CoinReward(25);
  // Unlike the multiplied reward, a plain one credits at the end of its flight, so the balance has
  // not moved yet.
  EXPECT_EQ(Coins(), coins);
  Advance(2.05f);
  EXPECT_EQ(Coins(), coins + 25);
  EXPECT_EQ(RewardResponses::GetValue("x"), 0);
  EXPECT_TRUE(Log().Contains("\"x\" is not a whole number"));
  // The cast picks the overload that takes a label; a bare nullptr would not say which one is
  // meant. A missing label counts as 0.
  EXPECT_EQ(RewardResponses::GetValue(static_cast<const engine::Text*>(nullptr)), 0);
}

TEST_F(ResultReward, WithoutAnAdvertTheBlockShowsTheNormalSideAndFinishesBySelf) {
  auto* block = engine::GameObject::Create("Reward")->AddComponent<AdditionResultReward>();
  auto* offer = engine::GameObject::Create("Offer");
  block->hideInNoAvaliableItems = {engine::Ref<engine::GameObject>(offer)};
  // Both sides get a row of the same type, so one ShowInfo call has to fill the two of them with
  // different figures.
  block->normalTotalInfoDetail = engine::Ref<ResultInfoDetail>(Row(ResultInfoDetailType::TotalReward));
  block->additionRewardTotalInfoDetail = engine::Ref<ResultInfoDetail>(Row(ResultInfoDetailType::TotalReward));
  block->DetectShowCondition();
  EXPECT_FALSE(block->isAvaliableNow);
  EXPECT_FALSE(offer->activeSelf());
  block->ShowInfo(ResultInfoDetailType::TotalReward, 150, 1);
  EXPECT_EQ(block->normalTotalInfoDetail->rewardInfo->text, "150");
  // The extra side shows the reward with the bonus included: 150 * (1 + 1) = 300, at ratio 1 + 1 =
  // 2. The normal side keeps the plain 150.
  EXPECT_EQ(block->additionRewardTotalInfoDetail->rewardInfo->text, "300");
  EXPECT_EQ(block->additionRewardTotalInfoDetail->ratioInfo->text, "2");
  EXPECT_EQ(block->targetReward, 150);
  int finished = 0;
  // Counting the calls, instead of setting a flag, would also reveal a callback that fires twice.
  block->Show([&] { ++finished; });
  EXPECT_TRUE(Log().Contains("AdditionResultReward : Reward Finish With Delay :1"));
  // The two checks at 0.9 s and 1.1 s enclose the one-second delay named in the log.
  Advance(0.9f);
  EXPECT_EQ(finished, 0);
  Advance(0.2f);
  EXPECT_EQ(finished, 1);
}

// The extra is paid once a result: a second tap (or a second video) pays nothing and the offer goes with the
// payment or the block's end; the next result offers it again.
TEST_F(ResultReward, TheExtraIsPaidOnceAResult) {
  auto* block = engine::GameObject::Create("Reward")->AddComponent<AdditionResultReward>();
  auto* offer = engine::GameObject::Create("Offer");
  // Lifts the need for a ready advert, so the offer can appear in a test where none is loaded.
  block->onlyAvalibleInAdReady = false;
  block->hideInNoAvaliableItems = {engine::Ref<engine::GameObject>(offer)};
  block->additionRewardResponse =
      engine::Ref<RewardResponses>(engine::GameObject::Create("Payer")->AddComponent<RewardResponses>());
  const int coins = Coins();
  for (int result = 1; result <= 2; ++result) {
    // Each result begins here: this call makes the offer visible again and lets the extra be paid
    // once more.
    block->DetectShowCondition();
    EXPECT_TRUE(offer->activeSelf());
    block->ShowInfo(ResultInfoDetailType::TotalReward, 150, 1);
    // Two calls in a row without a frame between them, as a quick double tap would make. The
    // second must already find the extra taken, before any delayed work has run.
    block->GetAdditionReward(0);
    block->GetAdditionReward(0);
    Step();
    // The balance grows by one extra of 150 per result: 150 after the first, 300 after the second.
    // Paying both taps would give 300 and 600.
    EXPECT_EQ(Coins(), coins + 150 * result) << "result " << result;
    EXPECT_FALSE(offer->activeSelf());
  }
  block->DetectShowCondition();
  block->Finish(0);  // declined: the offer goes with the block
  EXPECT_FALSE(offer->activeSelf());
}

}  // namespace
