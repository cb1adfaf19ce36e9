// The forklift's task props on a small fixture: boxes counted in and out of delivery areas (colours, a second
// area, the time floor), the countdown, slots and their turn, readiness, righting, freezing, the exits our physics
// reports for boxes that never left, and the fork trigger's take, cool-down and release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/hub/ModeInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftGoodPositionFix.h"
#include "missions/rule/CarParkGameRule.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Most tests here call the trigger handlers directly through In and Out, which makes the order of
// events exact. Those about real exits place boxes inside the area and let the physics report
// them.
class ForkliftProps : public engine::testing::RuntimeFixture {
 protected:
  // Set in the constructor so that it is in force before a test creates its first object, in the
  // derived fixture as well.
  ForkliftProps() { ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel); }

  // Builds an area whose trigger reaches 1.5 m from its middle. The countdown is off, so startTime
  // changes in a test through boxes or by hand unless the test turns it on.
  ForkliftBoxArea* Area(int id, int slots = 0, Vector3 at = {}) {
    GameObject* g = GameObject::Create("Area" + std::to_string(id));
    g->transform()->SetPosition(at);
    auto* trigger = g->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3, 3, 3});
    g->AddComponent<engine::MeshRenderer>();
    auto* a = g->AddComponent<ForkliftBoxArea>();
    a->id = id;
    a->updateTime = false;
    a->boxNumberText = engine::Ref<engine::Text>(GameObject::Create("Count")->AddComponent<engine::Text>());
    a->remainTimeText = engine::Ref<engine::Text>(GameObject::Create("Time")->AddComponent<engine::Text>());
    for (int k = 0; k < slots; ++k) {
      GameObject* s = GameObject::Create("Slot" + std::to_string(k));
      s->transform()->SetParent(g->transform(), false);
      // Slot 0 lands at x = -1 and slot 1 at x = 1, relative to the area because the parent is set
      // first.
      s->transform()->SetLocalPosition({-1.0f + 2.0f * static_cast<float>(k), 0.3f, 0});
      a->positions.emplace_back(s->transform());
    }
    return a;
  }
  // The default place, 20 m out, keeps the physics from putting a box into an area at the origin
  // behind the test's back.
  static ForkliftBox* Box(int id, Vector3 at = {20, 0, 0}) {
    GameObject* g = GameObject::Create("Box" + std::to_string(id));
    g->SetTag("ForkliftBox");
    g->transform()->SetPosition(at);
    g->AddComponent<engine::BoxCollider>();
    auto* body = g->AddComponent<engine::Rigidbody>();
    // There is no floor in this scene, so with gravity a box would fall out of place while time
    // advances.
    body->SetUseGravity(false);
    auto* b = g->AddComponent<ForkliftBox>();
    // Turned off before the first step so that the id given by the test is the one the area
    // compares.
    b->useRendomID = false;
    b->id = id;
    return b;
  }
  static engine::Collider* Col(ForkliftBox* b) { return b->GetComponent<engine::Collider>(); }
  static void In(ForkliftBoxArea* a, ForkliftBox* b) { a->OnTriggerEnter(Col(b)); }
  static void Out(ForkliftBoxArea* a, ForkliftBox* b) { a->OnTriggerExit(Col(b)); }
};

TEST_F(ForkliftProps, AnAreaCountsItsColourOnceAndCountsOutOnlyWhatItCounted) {
  ForkliftBoxArea* red = Area(0);
  ForkliftBoxArea* secondRed = Area(0);
  ForkliftBoxArea* blue = Area(1);
  Step();
  red->boxNumberTrail = "/2";
  // Read after a step, so that whatever the areas do on starting is already in the reference
  // value.
  const float redStart = red->startTime, blueStart = blue->startTime;
  ForkliftBox* box = Box(0);
  Step();

  In(blue, box);
  EXPECT_EQ(blue->boxNumber, 0) << "another colour";
  EXPECT_FLOAT_EQ(blue->startTime, blueStart);
  EXPECT_FALSE(box->isonBox);

  In(red, box);
  EXPECT_EQ(red->boxNumber, 1);
  // A counted box earns 5 seconds, and the same 5 are taken back when it leaves, as checked at the
  // end of this test.
  EXPECT_FLOAT_EQ(red->startTime, redStart + 5);
  EXPECT_EQ(red->boxNumberText->text, "1/2");
  EXPECT_TRUE(box->isonBox);

  In(secondRed, box);
  EXPECT_EQ(secondRed->boxNumber, 0) << "a counted box is not counted twice";
  // Overlapping areas of one colour: leaving the one that did not count it changes nothing.
  Out(secondRed, box);
  EXPECT_EQ(secondRed->boxNumber, 0);
  EXPECT_EQ(red->boxNumber, 1);
  EXPECT_TRUE(box->isonBox);

  // The box is still counted by red, so an exit from an area of another colour must not touch
  // red's count.
  Out(blue, box);
  EXPECT_EQ(red->boxNumber, 1);

  Out(red, box);
  EXPECT_EQ(red->boxNumber, 0);
  EXPECT_FALSE(box->isonBox);
  EXPECT_FLOAT_EQ(red->startTime, redStart);
  EXPECT_TRUE(red->forkliftBox.empty());
}

TEST_F(ForkliftProps, TakingABoxOutNeverLeavesLessThanNoTime) {
  ForkliftBoxArea* area = Area(0);
  ForkliftBox* box = Box(0);
  Step();
  In(area, box);
  // With 3 seconds left, taking back the 5 would give -2; the area has to stop at 0.
  area->startTime = 3;
  Out(area, box);
  EXPECT_FLOAT_EQ(area->startTime, 0);
}

TEST_F(ForkliftProps, TheCountdownShowsWholeSecondsAndAnExpiredAreaComesBackWithAddedTime) {
  ForkliftBoxArea* area = Area(0);
  area->updateTime = true;
  Step();
  // The first step runs twice before this line, so 60 has become 58, and from here one second of
  // play takes one second off.
  EXPECT_FLOAT_EQ(area->startTime, 58) << "one step at start and the first repeating step at once";
  EXPECT_EQ(area->remainTimeText->text, "58 Secs");
  Advance(1.0f);
  EXPECT_FLOAT_EQ(area->startTime, 57);
  // Half a second shows how the text is cut: 1.5 becomes 0.5 and reads as 0 Secs while the area
  // still works. One more second gives -0.5, and then the area expires.
  area->startTime = 1.5f;
  Advance(1.0f);
  EXPECT_EQ(area->remainTimeText->text, "0 Secs");
  EXPECT_TRUE(area->GetComponent<engine::BoxCollider>()->enabled());
  Advance(1.0f);
  EXPECT_FALSE(area->updateTime);
  EXPECT_FALSE(area->GetComponent<engine::BoxCollider>()->enabled()) << "an expired area takes no boxes";
  EXPECT_FALSE(area->GetComponent<engine::MeshRenderer>()->enabled());
  area->addADTime();
  // The 30 seconds are added to the value left over, not to zero, so -0.5 becomes 29.5.
  EXPECT_FLOAT_EQ(area->startTime, -0.5f + 30);
  EXPECT_TRUE(area->updateTime);
  EXPECT_TRUE(area->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(ForkliftProps, SlotsAreFilledInTurnAndABoxTurnsAtMostAQuarter) {
  // The slots are at x = -1 and x = 1, while the boxes begin outside the trigger, so reaching a
  // slot proves they were moved.
  ForkliftBoxArea* area = Area(0, 2, {0, 0, 0});
  area->canAutoFixItem = true;
  ForkliftBox* a = Box(0, {5, 0, 0});
  ForkliftBox* b = Box(0, {6, 0, 0});
  ForkliftBox* c = Box(0, {7, 0, 0});
  // A yaw of 170 is 10 away from the slot's yaw plus 180 but 170 away from the slot's yaw itself.
  // The nearer one has to be chosen, so the box ends facing backwards.
  c->transform()->SetEulerAngles({0, 170, 0});
  Step();
  In(area, a);
  In(area, b);
  In(area, c);
  // Long enough for the moves into the slots to end; positions read earlier could lie on the way.
  Advance(1.2f);
  auto near = [](Vector3 p, Vector3 q) { return (p - q).Magnitude() < 0.01f; };
  EXPECT_TRUE(near(a->transform()->position(), area->positions[0]->position()));
  EXPECT_TRUE(near(b->transform()->position(), area->positions[1]->position()));
  EXPECT_TRUE(near(c->transform()->position(), area->positions[0]->position())) << "the third goes to slot 0";
  EXPECT_LT(Vector3::Angle(c->transform()->forward(), Vector3::Back()), 1.0f) << "slot yaw + 180";
  EXPECT_LT(Vector3::Angle(a->transform()->forward(), Vector3::Forward()), 1.0f);
  // A slotted box is out of the physics' hands: it is kinematic and its collider is off, so it
  // cannot be pushed out of its slot.
  EXPECT_TRUE(a->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_FALSE(Col(a)->enabled());
}

TEST_F(ForkliftProps, ReadinessNeedsTheBoxesOffTheForksAndTheForksOutWithoutSlots) {
  struct Case {
    const char* name;
    bool slots, forkInside, onForks, ready;
  };
  // The table follows one rule: no counted box may be on the forks, and a fork inside the area
  // blocks readiness unless slots are in use.
  const Case cases[] = {{"plain", false, false, false, true},
                        {"fork inside", false, true, false, false},
                        {"fork inside, slots", true, true, false, true},
                        {"box on the forks", false, false, true, false},
                        {"box on the forks, slots", true, false, true, false}};
  for (const Case& c : cases) {
    ForkliftBoxArea* area = Area(0);
    ForkliftBox* first = Box(0);
    ForkliftBox* second = Box(0);
    GameObject* fork = GameObject::Create("shovelCollider");
    auto* forkCollider = fork->AddComponent<engine::BoxCollider>();
    Step();
    In(area, first);
    In(area, second);
    // Here slots means just this flag, as the area is made without slot positions. It is set after
    // the boxes have entered, so their entry is the same in all the cases.
    area->canAutoFixItem = c.slots;
    if (c.forkInside) area->OnTriggerEnter(forkCollider);
    second->isOnForklift = c.onForks;
    EXPECT_EQ(area->CheckReadyFinish(2), c.ready) << c.name;
    // Two boxes are inside, so a need of 3 fails whatever the other conditions say.
    EXPECT_FALSE(area->CheckReadyFinish(3)) << c.name;
    if (c.forkInside) {
      area->OnTriggerExit(forkCollider);
      // The area keeps a number of fork colliders and not a flag, so the exit has to bring it back
      // to zero.
      EXPECT_EQ(area->shovelColliderHit, 0) << c.name;
    }
  }
}

TEST_F(ForkliftProps, ABoxLyingOverForTwoSecondsIsStoodUpKeepingItsYaw) {
  ForkliftBox* box = Box(0);
  Step();
  box->transform()->SetEulerAngles({85, 30, 0});
  Advance(1.9f);
  EXPECT_GT(Vector3::Angle(box->transform()->up(), Vector3::Up()), 80) << "not yet";
  // Being upright for one step must reset the clock. If the time were added up instead, the box
  // would be stood up 0.1 seconds into its second fall, well before the check after 1.9.
  box->transform()->SetEulerAngles({0, 30, 0});  // the player rights it
  Step();
  box->transform()->SetEulerAngles({85, 30, 0});
  Advance(1.9f);
  EXPECT_GT(Vector3::Angle(box->transform()->up(), Vector3::Up()), 80) << "the clock started again";
  // Brings the second fall to 2.1 seconds, just past the limit of two.
  Advance(0.2f);
  EXPECT_LT(Vector3::Angle(box->transform()->up(), Vector3::Up()), 0.5f);
  EXPECT_NEAR(box->transform()->eulerAngles().y, 30, 0.5f);
}

TEST_F(ForkliftProps, FreezingTakesTheBoxesOntoTheAreaAndReleasingGivesThemBodiesAgain) {
  ForkliftBoxArea* area = Area(0);
  ForkliftBox* box = Box(0, {1, 0, 0});
  Step();
  // The area freezes the boxes it has counted, so the box has to enter first.
  In(area, box);
  area->SetForkliftBoxFreesed(true);
  Step();
  // Freezing removes the body altogether, so a pointer to it taken earlier must not be used; the
  // test asks for it again each time.
  EXPECT_EQ(box->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(box->transform()->parent(), area->transform());
  // Becoming a child of the area must not shift the box in the world.
  EXPECT_NEAR(box->transform()->position().x, 1, 1e-4f);
  area->SetForkliftBoxFreesed(false);
  ASSERT_NE(box->GetComponent<engine::Rigidbody>(), nullptr);
  // The body given back is a new one, so its mass has to be set again on release.
  EXPECT_FLOAT_EQ(box->GetComponent<engine::Rigidbody>()->mass(), 50);
  EXPECT_EQ(box->transform()->parent(), nullptr);
}

// The challenge asks each area for its time every frame: an id past the level's time list is said once per area,
// naming it, and the areas with good ids still write theirs.
TEST_F(ForkliftProps, AnAreaPastTheTimeListIsReportedOnceByName) {
  auto* rule = GameObject::Create("GameRule")->AddComponent<CarParkGameRule>();
  rule->EditorLevel = true;
  Step();
  ForkliftBoxArea* good = Area(2);
  ForkliftBoxArea* past = Area(7);
  // An id below the list has to be caught like one above it.
  ForkliftBoxArea* below = Area(-1);
  good->startTime = 42;
  for (int frame = 0; frame < 5; ++frame)
    for (ForkliftBoxArea* a : {good, past, below}) a->freshCarparkTimeList();
  EXPECT_FLOAT_EQ(rule->timeList[2], 42);
  int errors = 0;
  for (const auto& e : Log().Entries()) {
    if (e.level != engine::LogLevel::Error) continue;
    ++errors;
    EXPECT_TRUE(e.text.find("Area7") != std::string::npos || e.text.find("Area-1") != std::string::npos) << e.text;
  }
  // Ten of the fifteen calls above have a bad id, yet two lines are expected: the report is
  // remembered per area, not per call and not once for them all.
  EXPECT_EQ(errors, 2) << "one for each bad area";
}

// The physics reports an exit when the collider inside goes away without moving: none of these is a box leaving.
TEST_F(ForkliftProps, ExitsOfBoxesThatStayedInsideChangeNoCountTimeOrFlag) {
  struct Case {
    const char* name;
    void (*change)(ForkliftBoxArea*, ForkliftBox*);
  };
  // Each change makes the collider pair end without the box having moved out by itself. The
  // lambdas capture nothing, which lets them be stored as plain function pointers.
  const Case cases[] = {
      {"box collider switched off", [](ForkliftBoxArea*, ForkliftBox* b) { Col(b)->SetEnabled(false); }},
      {"box object switched off", [](ForkliftBoxArea*, ForkliftBox* b) { b->gameObject()->SetActive(false); }},
      {"frozen onto the area", [](ForkliftBoxArea* a, ForkliftBox*) { a->SetForkliftBoxFreesed(true); }},
      {"area switched off", [](ForkliftBoxArea* a, ForkliftBox*) { a->ToggleUpdateTimeFlag(false); }},
      {"slotted in", [](ForkliftBoxArea* a, ForkliftBox* b) {
         a->canAutoFixItem = true;
         a->AutoFixItem(b, a->positions[0].Get());
       }}};
  for (const Case& c : cases) {
    ForkliftBoxArea* area = Area(0, 1, {0, 0, 0});
    ForkliftBox* box = Box(0, {0, 0.5f, 0});
    // The box stands inside the trigger from the start. Entering through the physics matters here,
    // since it is the later exit report of that same contact which is under test.
    Step(3);
    ASSERT_EQ(area->boxNumber, 1) << c.name << ": counted through the physics";
    // Taken after the box was counted, so it already holds the added time; a wrongly accepted exit
    // would show as a loss.
    const float time = area->startTime;
    c.change(area, box);
    Step(3);
    EXPECT_EQ(area->boxNumber, 1) << c.name;
    EXPECT_FLOAT_EQ(area->startTime, time) << c.name;
    EXPECT_TRUE(box->isonBox) << c.name;
    // Area and box are removed before the next case, whose own area and box stand at the same
    // place.
    engine::Destroy(area->gameObject());
    engine::Destroy(box->gameObject());
    Step();
  }
  // A box taken away for real still counts out.
  ForkliftBoxArea* area = Area(0);
  ForkliftBox* box = Box(0, {0, 0.5f, 0});
  Step(3);
  ASSERT_EQ(area->boxNumber, 1);
  // Moved 10 m away, well past the trigger's reach of 1.5 m. This is the counterpart to the cases
  // above: ignoring exits altogether would pass those and fail here.
  box->transform()->SetPosition({10, 0.5f, 0});
  Step(3);
  EXPECT_EQ(area->boxNumber, 0);
  EXPECT_FALSE(box->isonBox);
}

// Adds a fork to the area fixture's helpers; the boxes come from the same Box function.
class ForkTrigger : public ForkliftProps {
 protected:
  // The trigger is a child of a kinematic body, and the point a taken box moves to is a child of
  // the trigger, 0.2 up and 0.5 ahead of it.
  ForkliftGoodPositionFix* Fork() {
    GameObject* lift = GameObject::Create("Forklift");
    lift->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* g = GameObject::Create("ForkTrigger");
    g->transform()->SetParent(lift->transform(), false);
    g->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    GameObject* fix = GameObject::Create("Fix");
    fix->transform()->SetParent(g->transform(), false);
    fix->transform()->SetLocalPosition({0, 0.2f, 0.5f});
    auto* f = g->AddComponent<ForkliftGoodPositionFix>();
    f->fixPosition = engine::Ref<engine::Transform>(fix->transform());
    return f;
  }
};

TEST_F(ForkTrigger, ATakeSnapsTheBoxOnAndTheCoolDownIgnoresOtherBoxes) {
  ForkliftGoodPositionFix* fork = Fork();
  // From (0.3, 0, 4) to the fork's point at (0, 0.2, 0.5) is about 3.5, so ending within 0.5 shows
  // that the take moved the box.
  ForkliftBox* box = Box(0, {0.3f, 0, 4});
  // The nearest straight pose to a yaw of 160 is 180, so the box turns by 20 and ends facing
  // backwards.
  box->transform()->SetEulerAngles({0, 160, 0});
  ForkliftBox* other = Box(1, {2, 0, 0});
  Step();
  fork->OnTriggerEnter(Col(box));
  EXPECT_TRUE(box->isOnForklift);
  EXPECT_FALSE(fork->canUse);
  EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->isKinematic());
  EXPECT_TRUE(Log().Contains("ForkliftGoodPositionFix Box0 --> Time "));
  fork->OnTriggerEnter(Col(other));
  EXPECT_FALSE(other->isOnForklift) << "cooling down";
  Advance(0.6f);
  EXPECT_TRUE(box->GetComponent<engine::Rigidbody>()->isKinematic())
      << "moved by the take until its move ends, never pushed by the physics on the way";
  // Together with the 0.6 above this makes 1.1 seconds, just past the end of the cool-down.
  Advance(0.5f);
  EXPECT_TRUE(fork->canUse);
  EXPECT_TRUE(box->isOnForklift) << "still inside at the end of the cool-down";
  EXPECT_LT((box->transform()->position() - fork->fixPosition->position()).Magnitude(), 0.5f) << "from 3.5 away";
  EXPECT_LT(Vector3::Angle(box->transform()->forward(), Vector3::Back()), 5.0f) << "turned round, not by 160";
  fork->OnTriggerExit(Col(box));
  EXPECT_FALSE(box->isOnForklift);
  // A release starts a cool-down just as a take does, so the box let go is not taken again at
  // once.
  EXPECT_FALSE(fork->canUse);
}

TEST_F(ForkTrigger, ABoxThatSlidOffDuringTheCoolDownIsReleasedWhenItEnds) {
  ForkliftGoodPositionFix* fork = Fork();
  ForkliftBox* box = Box(0, {0, 0, 4});
  Step();
  fork->OnTriggerEnter(Col(box));
  // It slides off at once, while the trigger is not listening.
  fork->KillFixTween();
  box->transform()->SetPosition({0, 0, 6});
  Step();
  fork->OnTriggerExit(Col(box));
  EXPECT_TRUE(box->isOnForklift) << "the trigger was not listening";
  // The exit is not reported again, so the end of the cool-down has to find out by itself that the
  // box is gone.
  Advance(1.1f);
  EXPECT_FALSE(box->isOnForklift);
  EXPECT_EQ(fork->forkliftBox.Get(), nullptr);
}

// Forks carrying a box push others they meet: one passing through the trigger is not taken, and its leaving
// neither releases nor forgets the carried box, so it is not taken onto it when it comes back either.
TEST_F(ForkTrigger, ABoxPassingThroughWhileAnotherIsCarriedLeavesTheCarriedOneOnTheForks) {
  ForkliftGoodPositionFix* fork = Fork();
  ForkliftBox* carried = Box(0, {0, 0, 1});
  ForkliftBox* stray = Box(1, {2, 0, 0});
  Step();
  fork->OnTriggerEnter(Col(carried));
  Advance(1.1f);
  ASSERT_TRUE(fork->canUse);
  // One pass is not enough: if the stray's leaving made the fork forget the carried box, it is the
  // second pass that would take the stray.
  for (int pass = 0; pass < 2; ++pass) {
    fork->OnTriggerEnter(Col(stray));
    EXPECT_FALSE(stray->isOnForklift) << "pass " << pass;
    fork->OnTriggerExit(Col(stray));
    // Lets a cool-down end if the exit started one, so that the next entry is refused because of
    // the carried box and not because the trigger is resting.
    Advance(1.1f);
    EXPECT_TRUE(carried->isOnForklift) << "pass " << pass;
    EXPECT_EQ(fork->forkliftBox.Get(), carried) << "pass " << pass;
  }
  fork->OnTriggerEnter(Col(stray));
  EXPECT_FALSE(stray->isOnForklift);
  // The stray is still in the trigger at this point, so the release must depend on which box
  // leaves, not on the trigger becoming empty.
  fork->OnTriggerExit(Col(carried));
  EXPECT_FALSE(carried->isOnForklift) << "the carried box's own leaving still releases it";
}

}  // namespace
