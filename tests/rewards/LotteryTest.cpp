// The lottery: ranges and draws, the forced first prize, availability with backups, and the wheel's angles and
// pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/lottery/LotteryWheelControl.h"
#include "rewards/lottery/LotteryWheelElement.h"

namespace {

using ViewData = LotteryBaseElement::ViewData;

// The fixture builds a wheel, feeds it prizes of chosen weights and spins it for its full
// duration. The reward event appends the winning cell to a shared list, and RewardIndex turns the
// last entry back into an index. The fixtures for the hopping frame and the sliding strip derive
// from this one and reuse its prizes, its list and its index lookup, so the three kinds of lottery
// are checked by the same means.
class LotteryTest : public engine::testing::RuntimeFixture {
 protected:
  // A wheel whose cells come from a template under the turning root.
  LotteryWheelControl* Wheel() {
    auto* root = engine::GameObject::Create("Wheel");
    auto* turning = engine::GameObject::Create("Rotation");
    turning->transform()->SetParent(root->transform(), false);
    auto* prefab = engine::GameObject::Create("Cell");
    prefab->transform()->SetParent(turning->transform(), false);
    auto* cell = prefab->AddComponent<LotteryWheelElement>();
    auto* control = root->AddComponent<LotteryWheelControl>();
    control->rotationRoot = engine::Ref<engine::Transform>(turning->transform());
    control->itemsParent = engine::Ref<engine::Transform>(turning->transform());
    control->itemPrefab = engine::Ref<LotteryBaseElement>(cell);
    control->callbackEvents.rewardItemEvent.AddListener([this](LotteryBaseElement* e) { rewards.push_back(e); });
    return control;
  }
  // Prizes of the given weights, each granting 100 coins (unlimited stock).
  static ViewData::List Prizes(const std::vector<float>& weights, const char* item = "LotteryRewardCoin1") {
    ViewData::List list;
    for (size_t i = 0; i < weights.size(); ++i) {
      auto d = std::make_shared<ViewData>();
      // Cells take their key as their name, which is why the knot and hop tests can compare names
      // such as Prize3.
      d->key = "Prize" + std::to_string(i);
      d->probability = weights[i];
      d->unLockItem = DataStoreExtensions::TryGetCustom<UnLockItemData>(item);
      list.push_back(d);
    }
    return list;
  }
  // A force of -1 forces nothing: while the first-spin flag is up the spin goes to
  // firstLotteryElementIndex, and after that to a drawn cell. The extra 0.1 s carries the time
  // past the end, so the reward event has been raised on return.
  void Spin(LotteryBaseControl* c, int force = -1) {
    c->StartAction(force);
    Advance(c->duration + 0.1f);
  }
  // The last reward is matched by pointer among this control's own cells. The result is -1 when
  // nothing was won yet or when the last reward came from another control, as all controls of a
  // test share one list.
  int RewardIndex(LotteryBaseControl* c) const {
    for (size_t i = 0; i < c->items.size(); ++i)
      if (!rewards.empty() && c->items[i].Get() == rewards.back()) return static_cast<int>(i);
    return -1;
  }
  std::vector<LotteryBaseElement*> rewards;
};

TEST_F(LotteryTest, WeightsBecomeRangesAndDrawsNeverLandOnWeightZero) {
  LotteryWheelControl* wheel = Wheel();
  // The weights add up to 4, so cell 0 gets 0 to 0.25 and cell 1 gets 0.25 to 1, with x and y as
  // the two ends. Cell 2 has no share.
  wheel->SetDatas(Prizes({1, 3, 0}));
  ASSERT_EQ(wheel->actionRateList.size(), 3u);
  EXPECT_FLOAT_EQ(wheel->actionRateList[0].y, 0.25f);
  EXPECT_FLOAT_EQ(wheel->actionRateList[1].x, 0.25f);
  EXPECT_FLOAT_EQ(wheel->actionRateList[1].y, 1);
  EXPECT_FLOAT_EQ(wheel->actionRateList[2].z, 0);
  struct Draw {
    float r;
    int index;
  };
  // A shared border belongs to the upper range: 0.2499 gives cell 0 and 0.25 gives cell 1. The
  // draw of exactly 1 must stay on cell 1 and not slip on to cell 2, whose weight is 0.
  for (const Draw d : {Draw{0, 0}, Draw{0.2499f, 0}, Draw{0.25f, 1}, Draw{0.99f, 1}, Draw{1, 1}}) {
    runtime().Random().Inject({d.r});
    EXPECT_EQ(wheel->GetRandomActionListIndex(), d.index) << "r = " << d.r;
  }
}

TEST_F(LotteryTest, WithNoWeightLeftNoSpinStarts) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes({0, 0}));
  // The weights add up to 0, and dividing by that sum would give NaN; the ranges have to come out
  // as plain zeros.
  for (const auto& range : wheel->actionRateList) EXPECT_EQ(range.y, 0);
  // With the flag cleared the start has to draw a prize, and there is none to draw.
  engine::Preferences::SetInt("isFirstLottery", 0);
  wheel->StartAction();
  EXPECT_FALSE(wheel->inAction());
  EXPECT_TRUE(Log().Contains("No lottery prize available"));
}

TEST_F(LotteryTest, TheFirstSpinLandsOnTheForcedCellOnceAndAForcedIndexLeavesTheFlag) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes({1, 1, 1, 1, 1, 1, 1, 1}));
  wheel->firstLotteryElementIndex = 2;
  // The forced spin runs first, while the flag is still up, so the next spin can show that the
  // flag survived it.
  Spin(wheel, 5);
  EXPECT_EQ(RewardIndex(wheel), 5);
  EXPECT_TRUE(wheel->firstLottery()) << "a forced index neither uses nor changes the flag";
  Spin(wheel);
  EXPECT_EQ(RewardIndex(wheel), 2);
  // The default of 1 matters: if the entry had not been written, the read would give 1 and the
  // check would fail.
  EXPECT_EQ(engine::Preferences::GetInt("isFirstLottery", 1), 0);
  // Eight equal weights give each cell 0.125, so cell 7 owns 0.875 to 1 and the draw of 0.9 falls
  // there.
  runtime().Random().Inject({0.9f});  // cell 7
  Spin(wheel);
  EXPECT_EQ(RewardIndex(wheel), 7);
}

TEST_F(LotteryTest, ASecondStartDuringASpinIsRefused) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes({1, 1, 1, 1}));
  wheel->StartAction(1);
  wheel->StartAction(2);
  EXPECT_TRUE(Log().Contains("Please Wait for finish Action before start new action"));
  Advance(2.1f);
  // One reward, on cell 1, shows that the second start was dropped and not queued behind the
  // first.
  EXPECT_EQ(rewards.size(), 1u);
  EXPECT_EQ(RewardIndex(wheel), 1);
}

TEST_F(LotteryTest, TheWheelsSectorsAndPointer) {
  // restAngle is the final angle brought back into one turn: 855 - 720 = 135 and 1095 - 1080 = 15.
  // With 12 sectors of 30 degrees a target of -1 ends at 720 - 30 = 690, which rests at 330.
  struct Case {
    int sectors;
    float offset;
    int target;
    float restAngle;
  };
  // 8 sectors of 45: target 3 ends at 855 (135 at rest); offset 60 and target 7 end at 1095 (15 at rest), which
  // reads -1 and names the last sector; a target of -1 stops one sector before sector 0.
  for (const Case c : {Case{8, 0, 3, 135}, Case{8, 60, 7, 15}, Case{12, 0, -1, 330}}) {
    // The label tells the cases apart in a failure: 803, 807 and 1199.
    SCOPED_TRACE(c.sectors * 100 + c.target);
    rewards.clear();
    LotteryWheelControl* wheel = Wheel();
    wheel->selectorRotationOffset = c.offset;
    std::vector<float> weights(static_cast<size_t>(c.sectors), 1.0f);
    wheel->SetDatas(Prizes(weights));
    EXPECT_FLOAT_EQ(wheel->elementAngleValue, static_cast<float>(360 / c.sectors));
    Spin(wheel, c.target);
    EXPECT_NEAR(wheel->rotationRoot->localEulerAngles().z, c.restAngle, 0.01f);
    // With offset 60 the resting 15 degrees read as (15 - 60) / 45 = -1, which wraps to sector 7.
    // The target of -1 wraps in the same way, to sector 11 of 12.
    EXPECT_EQ(RewardIndex(wheel), c.target < 0 ? c.sectors - 1 : c.target);
  }
}

// Between two sectors the pointer names the even one (1.5 gives 2, 2.5 gives 2; 7.5 gives 8, which is sector 0); a
// spin from 300 degrees turns forward only.
TEST_F(LotteryTest, ThePointerRoundsHalvesToEvenAndTheWheelTurnsForwardOnly) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes(std::vector<float>(8, 1.0f)));
  for (const auto& [angle, sector] :
       std::vector<std::pair<float, int>>{{67.5f, 2}, {112.5f, 2}, {157.5f, 4}, {337.5f, 0}, {300, 7}}) {
    // The last row, 300 / 45 = 6.67, rounds to 7. It has to stay last, because the spin below
    // starts from the angle it leaves behind.
    wheel->rotationRoot->SetLocalEulerAngles({0, 0, angle});
    EXPECT_EQ(wheel->GetCurrentPointElementIndex(), sector) << angle;
  }
  wheel->StartAction(0);  // from 300 to 720: one full turn and 60 degrees more
  float turned = 0, last = 300;
  while (wheel->inAction()) {
    Step();
    const float now = wheel->rotationRoot->localEulerAngles().z;
    // Adding 360 before the remainder keeps a step over the zero mark small: from 350 to 10 gives
    // 20, not -340. A step 5 degrees backward would read as 355, so the limit of 180 catches it.
    const float step = std::fmod(now - last + 360.0f, 360.0f);
    EXPECT_LT(step, 180.0f) << "never backward";
    turned += step;
    last = now;
  }
  EXPECT_NEAR(turned, 420, 0.5f);
  EXPECT_EQ(RewardIndex(wheel), 0);
}

TEST_F(LotteryTest, SevenSectorsTakeWholeDegreesAndEmptyWheelsNameNone) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes({1, 1, 1, 1, 1, 1, 1}));
  // 360 / 7 is about 51.43, and the fraction is dropped.
  EXPECT_FLOAT_EQ(wheel->elementAngleValue, 51);
  auto* sector = dynamic_cast<LotteryWheelElement*>(wheel->items[3].Get());
  // Sector 3 sits at -(3 x 51) = -153 degrees, read back as 207. The cells are laid out against
  // the turning direction, so turning the root by +153 brings this one upright under the pointer.
  EXPECT_NEAR(sector->transform()->localEulerAngles().z, 360 - 153, 0.01f);
  LotteryWheelControl* empty = Wheel();
  empty->SetDatas({});
  // An empty wheel has no sector to divide the circle by, so the index must be -1 and the element
  // null.
  EXPECT_EQ(empty->GetCurrentPointElementIndex(), -1);
  EXPECT_EQ(empty->GetCurrentPointElement(), nullptr);
}

TEST_F(LotteryTest, TheKnotFollowsEachNewCellUnderThePointer) {
  LotteryWheelControl* wheel = Wheel();
  wheel->SetDatas(Prizes({1, 1, 1, 1}));
  std::vector<std::string> knots;
  wheel->callbackEvents.knotItemEvent.AddListener([&](LotteryBaseElement* e) { knots.push_back(e->name()); });
  // The sector resting under the pointer at the start is not new and is not heard, so the list
  // begins with Prize1. The wheel turns 720 + 90 = 810 degrees, nine sectors of 90.
  Spin(wheel, 1);
  // From sector 0, two full rounds and one more sector, every sector passed is heard once: 4 x 2 + 1.
  const std::vector<std::string> expected = {"Prize1", "Prize2", "Prize3", "Prize0", "Prize1",
                                             "Prize2", "Prize3", "Prize0", "Prize1"};
  EXPECT_EQ(knots, expected);
}

TEST_F(LotteryTest, AnUnavailablePrizeTakesItsBackupOnceOrLosesItsWeightForGood) {
  LotteryWheelControl* wheel = Wheel();
  ViewData::List prizes = Prizes({1, 1}, "carUnlock_gift");
  prizes[0]->backupUnlockItemKey = "LotteryRewardCoin8";
  prizes[1]->backupUnlockItemKey = "NoSuchItem";
  auto gift = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock_gift");
  // The stock is emptied before SetDatas, because availability is already checked while the prizes
  // are loaded.
  gift->goodCount(0);  // given away already
  // Both prizes are pointed at the very item whose stock was just set to 0.
  prizes[0]->unLockItem = prizes[1]->unLockItem = gift;
  wheel->SetDatas(prizes);
  EXPECT_TRUE(wheel->items[0]->isAvailable);
  EXPECT_EQ(prizes[0]->unLockItem->Key, "LotteryRewardCoin8");
  EXPECT_EQ(prizes[0]->info, "1,000 coins") << "the backup's own info";
  EXPECT_FALSE(wheel->items[1]->isAvailable);
  EXPECT_EQ(prizes[1]->probability, 0);
  // A second check must neither revive the lost weight nor disturb the backup. With only prize 0
  // left its range grows from half to the whole of 0 to 1.
  wheel->CheckAvailable();
  EXPECT_EQ(prizes[1]->probability, 0);
  EXPECT_FLOAT_EQ(wheel->actionRateList[0].y, 1);
}

}  // namespace

#include "rewards/lottery/LotteryFrameMoveControl.h"
#include "rewards/lottery/LotteryFrameMoveElement.h"

namespace {

// Eight cells on slots in a row 100 apart, and the frame on cell 5.
class FrameHops : public LotteryTest {
 protected:
  LotteryFrameMoveControl* Frame(bool clockwise) {
    auto* root = engine::GameObject::Create("Board");
    auto* slots = engine::GameObject::Create("Slots");
    for (int i = 0; i < 8; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i));
      slot->transform()->SetParent(slots->transform(), false);
      slot->transform()->SetLocalPosition({100.0f * static_cast<float>(i), 0, 0});
    }
    auto* prefab = engine::GameObject::Create("Cell");
    prefab->transform()->SetParent(root->transform(), false);
    auto* frameObject = engine::GameObject::Create("Frame");
    auto* control = root->AddComponent<LotteryFrameMoveControl>();
    control->clockwise = clockwise;
    control->itemPositionParents = {engine::Ref<engine::Transform>(slots->transform())};
    // The slot positions are read from the parents set just above, and they are collected before
    // SetDatas makes the cells.
    control->GetItemPositions();
    control->itemsParent = engine::Ref<engine::Transform>(root->transform());
    control->itemPrefab = engine::Ref<LotteryBaseElement>(prefab->AddComponent<LotteryFrameMoveElement>());
    control->frameCanvasGroup = engine::Ref<engine::CanvasGroup>(frameObject->AddComponent<engine::CanvasGroup>());
    control->callbackEvents.rewardItemEvent.AddListener([this](LotteryBaseElement* e) { rewards.push_back(e); });
    control->callbackEvents.knotItemEvent.AddListener([this](LotteryBaseElement* e) { visited.push_back(e->name()); });
    control->SetDatas(Prizes({1, 1, 1, 1, 1, 1, 1, 1}));
    // The slots stand 100 apart from 0, so x = 500 is slot 5, the starting point of the hop counts
    // below.
    frameObject->transform()->SetPosition({500, 0, 0});
    Step();
    return control;
  }
  std::vector<std::string> visited;
};

TEST_F(FrameHops, TheFrameHopsRoundToItsTargetEitherWay) {
  struct Case {
    bool clockwise;
    int hops;
    const char* second;
  };
  for (const Case c : {Case{true, 13, "Prize7"}, Case{false, 19, "Prize3"}}) {
    SCOPED_TRACE(c.clockwise);
    // The frames of both rounds append to the same list, so it is emptied before the second one
    // hops.
    visited.clear();
    LotteryFrameMoveControl* frame = Frame(c.clockwise);
    frame->StartAction(2);
    // Two extra rounds of eight cells are added in the direction of travel: 2 + 16 = 18 clockwise
    // and 2 - 16 = -14 the other way. From cell 5 that makes 18 - 5 = 13 hops and 5 + 14 = 19.
    EXPECT_EQ(frame->targetValue, c.clockwise ? 18 : -14);
    // The wait grows with the way to go, 0.6 s for each hop and half a second more: 8.3 s for 13
    // hops, 11.9 s for 19.
    Advance(0.6f * static_cast<float>(c.hops) + 0.5f);
    EXPECT_EQ(RewardIndex(frame), 2);
    ASSERT_GE(visited.size(), 2u);
    EXPECT_EQ(visited[1], c.second);
    EXPECT_EQ(static_cast<int>(visited.size()), c.hops);
  }
}

TEST_F(FrameHops, AnUnavailableCellIsSkippedAndIndicesWrap) {
  LotteryFrameMoveControl* frame = Frame(true);
  EXPECT_EQ(frame->ClampElementIndex(-1), 7);
  // The remainder in C++ keeps the sign, so -9 % 8 is -1 and still needs 8 added to give 7; -8
  // leaves 0 and must not become 8.
  EXPECT_EQ(frame->ClampElementIndex(-8), 0);
  EXPECT_EQ(frame->ClampElementIndex(-9), 7);
  auto soldOut = std::make_shared<UnLockItemData>();
  soldOut->Key = "SoldOut";
  soldOut->goodCount(0);
  // The item is swapped after the cells were loaded, so the start of the spin has to look at
  // availability again.
  frame->viewDatas[6]->unLockItem = soldOut;  // no stock and no backup
  // Without extra rounds the target is cell 7 itself, two places from cell 5, and the skip leaves
  // a single hop.
  frame->additionRoundCount = 0;
  frame->StartAction(7);
  Advance(3);
  EXPECT_EQ(visited, (std::vector<std::string>{"Prize7"})) << "from cell 5 straight over 6 to 7";
}

}  // namespace

#include "rewards/lottery/LotteryAxisMoveControl.h"
#include "rewards/lottery/LotteryAxisMoveElement.h"

namespace {

// Six cells 200 apart sliding right to left past a centre marker at 0.
class Strip : public LotteryTest {
 protected:
  LotteryAxisMoveControl* Make() {
    auto* root = engine::GameObject::Create("Strip");
    auto* moving = engine::GameObject::Create("Moving");
    moving->transform()->SetParent(root->transform(), false);
    auto* prefab = engine::GameObject::Create("Cell");
    prefab->transform()->SetParent(moving->transform(), false);
    auto make = [&](const char* name) {
      auto* o = engine::GameObject::Create(name);
      o->transform()->SetParent(root->transform(), false);
      return engine::Ref<engine::Transform>(o->transform());
    };
    auto* control = root->AddComponent<LotteryAxisMoveControl>();
    control->axisMoveRoot = control->itemsParent = engine::Ref<engine::Transform>(moving->transform());
    control->itemPrefab = engine::Ref<LotteryBaseElement>(prefab->AddComponent<LotteryAxisMoveElement>());
    // The markers get no position here. The limits of -400 and 400 that the test expects are set
    // by the control itself.
    control->centerPivot = make("Centre");
    control->minLimit = make("Min");
    control->maxLimit = make("Max");
    control->callbackEvents.rewardItemEvent.AddListener([this](LotteryBaseElement* e) { rewards.push_back(e); });
    Step();
    control->SetDatas(Prizes({1, 1, 1, 1, 1, 1}));
    return control;
  }
};

TEST_F(Strip, TheStripSlidesRoundAndStopsWithTheTargetAtTheCentre) {
  LotteryAxisMoveControl* strip = Make();
  EXPECT_FLOAT_EQ(strip->minLimit->localPosition().x, -400);
  EXPECT_FLOAT_EQ(strip->maxLimit->localPosition().x, 400);
  EXPECT_EQ(strip->GetCurrentPointElementIndex(), 0);
  Spin(strip, 1);
  EXPECT_EQ(RewardIndex(strip), 1);
  Spin(strip, 4);  // from cell 1 at the centre: -200 to -3200
  // Cell 4 is 4 x 200 = 800 from the strip's start, and two full rounds of 6 x 200 add 2400, which
  // makes 3200 to the left.
  EXPECT_NEAR(strip->axisMoveRoot->localPosition().x, -3200, 0.01f);
  EXPECT_EQ(RewardIndex(strip), 4);
  for (const auto& cell : strip->items) {
    // The root now lies at -3200, so a cell is only near the centre if its local position was
    // moved on by whole rounds. Cell 4, for example, needs 800 + 2400 = 3200 to stand at 0. Six
    // cells of 200 fill the 1200 between -600 and 600.
    const float x = cell->transform()->position().x;
    EXPECT_TRUE(x >= -600 && x <= 600) << "every cell wrapped back into the window: " << x;
  }
}

}  // namespace
