// The bus stops: template and spot draws without repeats, a boarding stop of five that speeds up, the countdown
// switched off and on, the skip's hurried walk at either stop, alighting more than ride, the waving at the arriving
// bus, and the guards on empty lists and missing passenger resources.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/bus/BusContainer.h"
#include "missions/bus/GetOffBusNode.h"
#include "missions/bus/GetOnBusNode.h"
#include "missions/bus/HandUP.h"
#include "missions/bus/PeoplePositions.h"
#include "missions/bus/PeoplePrefabLoader.h"
#include "missions/nodes/NodeCalculate.h"
#include "missions/parking/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/traffic/BusRoadInfo.h"

namespace {

// The scene the bus tests share: ground to stand on, the rule whose countdown the stops switch, a
// counter for the passengers, and a marker in place of a real bus. No bus drives here; the tests
// set the parked state by hand.
class Bus : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    auto* ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y 0, the height of the points and
    // spots.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    rule = engine::GameObject::Create("GameRule")->AddComponent<CarParkGameRule>();
    rule->EditorLevel = true;
    tally = engine::GameObject::Create("Counter")->AddComponent<NodeCalculate>();
    // The bus's marker with its paths: in at the door, out through the door to the kerb.
    marker = engine::GameObject::Create("ParkCube");
    auto* info = marker->AddComponent<BusRoadInfo>();
    info->list.emplace_back(Point({1, 0, 0}));
    info->getOffPointList.emplace_back(Point({1, 0, -2}));
  }
  engine::Transform* Point(engine::Vector3 at) {
    auto* t = engine::GameObject::Create("Point")->transform();
    t->SetPosition(at);
    return t;
  }
  // A place whose centre watches `marker`; the test decides when it has succeeded.
  ParkArea* Place() {
    auto* place = engine::GameObject::Create("Place")->AddComponent<ParkArea>();
    auto* centre = engine::GameObject::Create("center")->AddComponent<ParkTriger>();
    centre->transform()->SetParent(place->transform());
    place->center = engine::Ref<ParkTriger>(centre);
    return place;
  }
  // Sets by hand what a parked bus would bring about: the target, through which a stop reaches the
  // paths on the marker, and the success flag. The tests call it after MissionStart, and the stop
  // reacts in the next frame.
  void Park(ParkArea* place) {
    place->center->target = engine::Ref<engine::Transform>(marker->transform());
    place->succeed = true;
  }
  // Makes n spots 1 apart, starting at x 3: three of them stand at x 3, 4 and 5. Boarding spots
  // lie at z 0 and alighting spots at z -4, and only the list picked by `in` is filled.
  PeoplePositions* Spots(int n, bool in) {
    auto* spots = engine::GameObject::Create("Spots")->AddComponent<PeoplePositions>();
    for (int i = 0; i < n; ++i)
      (in ? spots->emptyGetInPosition : spots->emptyGetOffPosition)
          .emplace_back(Point({3.0f + i, 0, in ? 0.0f : -4.0f}));
    return spots;
  }
  template <class N>
  N* Node(const char* name) {
    auto* n = engine::GameObject::Create(name)->AddComponent<N>();
    // The stops use this name in their log lines, and a test below matches it as part of "Boarding
    // stop Stop".
    n->nodeName = name;
    n->useJump = false;
    return n;
  }
  CarParkGameRule* rule = nullptr;
  NodeCalculate* tally = nullptr;
  engine::GameObject* marker = nullptr;
};

TEST_F(Bus, TemplatesComeAgainOnlyAfterAllWereUsedAndSpotsAreHandedOutOnce) {
  PeoplePrefabLoader loader;
  for (const char* n : {"Persons/Student1", "Persons/Student2", "Persons/Student3"})
    loader.dancePeoplePrefabList_Student.push_back(engine::Resources::Load<engine::Template>(n));
  std::vector<std::shared_ptr<engine::Template>> drawn;
  // Seven draws from three templates: draws 0 to 2 and 3 to 5 are two full rounds, each with three
  // different templates. Draw 6 opens a third round and only has to give something.
  for (int i = 0; i < 7; ++i) drawn.push_back(loader.RandomDancePeoplePrefab());
  EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + 3).size(), 3u);
  EXPECT_EQ(std::set(drawn.begin() + 3, drawn.begin() + 6).size(), 3u);
  EXPECT_TRUE(drawn[6]);

  // The teacher list was left empty, so the draw gives null and a log line.
  EXPECT_EQ(loader.RandomTeacherPrefab(), nullptr);
  EXPECT_TRUE(Log().Contains("PeoplePrefabLoader has no teacher template to draw"));

  PeoplePositions* spots = Spots(3, true);
  std::set<engine::Transform*> given;
  // Unlike templates, spots do not come round again: a spot that was handed out moves to the used
  // list, and the fourth draw gets null.
  for (int i = 0; i < 3; ++i) given.insert(spots->RandomGetInPosition());
  EXPECT_EQ(given.size(), 3u);
  EXPECT_EQ(spots->RandomGetInPosition(), nullptr) << "none left";
  EXPECT_EQ(spots->usedGetInPositionList.size(), 3u);
}

TEST_F(Bus, ALoneRiderIsTheOneLetOutAndAnEmptyBusLetsNobodyOut) {
  // The fixture makes no container, so this call has to create it together with its loader.
  BusContainer* bus = BusContainer::GetSington();
  EXPECT_EQ(bus->gameObject()->name(), "BusContainerSington");
  ASSERT_TRUE(bus->peoplePrefabLoader) << "made from the resource \"peoplePrefabLoader\"";
  auto* rider = engine::GameObject::Create("Student1")->AddComponent<DancePeople>();
  bus->inbusPersons.emplace_back(rider);
  // With one rider the random draw has a single outcome. It also takes the rider off the list, so
  // the second call meets an empty bus.
  EXPECT_EQ(bus->GetRandomInBusPerson(), rider);
  EXPECT_EQ(bus->GetRandomInBusPerson(), nullptr);
  EXPECT_TRUE(Log().Contains("No passenger in the bus to let out"));
}

TEST_F(Bus, AStopOfFiveSpeedsUpAfterTheFourthAndTheClockCountsUpWhileTheyBoard) {
  auto* stop = Node<GetOnBusNode>("Stop");
  stop->waitPeopleCount = 5;
  // Put on by hand, so that finding it off after the fourth passenger shows that the stop cleared
  // it.
  stop->skip = true;
  ParkArea* place = Place();
  stop->parkAre = engine::Ref<ParkArea>(place);
  stop->peoplePositions = engine::Ref<PeoplePositions>(Spots(5, true));
  Step(1);
  EXPECT_FALSE(place->gameObject()->activeSelf()) << "switched off until the step starts";
  stop->MissionStart();
  Step(1);
  // The figures are made when the step starts and wait at their spots before any bus has parked.
  ASSERT_EQ(stop->getInList.size(), 5u);
  EXPECT_TRUE(place->gameObject()->activeSelf());
  Park(place);
  Step(1);
  EXPECT_FALSE(rule->decreaseTime);
  EXPECT_FALSE(place->gameObject()->activeSelf());
  while (tally->sum < 3) Step(1);
  // With three of five in, the gap between passengers is still the normal 1.5 s; the fourth brings
  // it down to 0.1 s for the last one.
  EXPECT_FLOAT_EQ(stop->nextPeopleTime, 1.5f);
  while (tally->sum < 4) Step(1);
  EXPECT_FLOAT_EQ(stop->nextPeopleTime, 0.1f) << "sped up once the fourth is in";
  EXPECT_FALSE(stop->skip);
  // The limit of 60 * 30 = 1800 frames ends the loop even if the stop never finishes, so the check
  // below fails instead of the test hanging.
  for (int i = 0; i < 60 * 30 && stop->isActive; ++i) Step(1);
  EXPECT_FALSE(stop->isActive);
  EXPECT_TRUE(rule->decreaseTime) << "the countdown is back on at the end of boarding";
  EXPECT_EQ(tally->sum, 5);
  ASSERT_EQ(BusContainer::GetSington()->inbusPersons.size(), 5u);
  // The container keeps references to the figures themselves, and an alighting stop later reads
  // their names, so boarding hides them and does not destroy them.
  for (auto& p : BusContainer::GetSington()->inbusPersons) {
    ASSERT_TRUE(p) << "boarded figures stay in the scene";
    EXPECT_FALSE(p->gameObject()->activeSelf());
  }
}

// A skip at either stop: the rest follow 0.1 s apart, the walkers hurry from 0.5 s on and walk normally from 1 s.
TEST_F(Bus, ASkipHurriesEitherStopsWalkersForHalfASecond) {
  // Puts two walkers straight into a stop's list, so a skip can be tested without a mission start
  // or a parked bus.
  auto walkers = [](std::vector<engine::Ref<DancePeople>>& list) {
    for (int i = 0; i < 2; ++i) list.emplace_back(engine::GameObject::Create("Walker")->AddComponent<DancePeople>());
  };
  auto* on = Node<GetOnBusNode>("Stop");
  auto* off = Node<GetOffBusNode>("Terminal");
  walkers(on->getInList);
  walkers(off->getOutList);
  struct Case {
    const char* stop;
    std::function<void()> skip;
    // Pointers and not copies, because the gap and the list are read after the skip and again as
    // time passes.
    const float* next;
    const std::vector<engine::Ref<DancePeople>>* list;
    float hurried;
  };
  // The last value is the hurried speed: 5 for boarding and 3 for alighting, against a normal walk
  // of 1.
  const Case cases[] = {{"boarding", [on] { on->Skip(); }, &on->nextPeopleTime, &on->getInList, 5},
                        {"alighting", [off] { off->Skip(); }, &off->nextPeopleTime, &off->getOutList, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stop);
    c.skip();
    EXPECT_FLOAT_EQ(*c.next, 0.1f);
    // The times add up from the skip: 0.3 s is before the hurry, 0.3 + 0.4 = 0.7 s is inside it,
    // and 0.7 + 0.5 = 1.2 s is past its end at 1 s. Each check keeps well away from the limits, so
    // the length of a frame does not matter.
    Advance(0.3f);
    for (auto& p : *c.list) EXPECT_FLOAT_EQ(p->tranlateSpeed, 1) << "not before 0.5 s";
    Advance(0.4f);
    for (auto& p : *c.list) EXPECT_FLOAT_EQ(p->tranlateSpeed, c.hurried);
    Advance(0.5f);
    for (auto& p : *c.list) EXPECT_FLOAT_EQ(p->tranlateSpeed, 1) << "back to a walk after 1 s";
  }
}

TEST_F(Bus, AnAlightingStopOfFourWithTwoRidingLetsTwoOutAndLeavesTheClockCountingUp) {
  BusContainer* bus = BusContainer::GetSington();
  for (const char* name : {"Student2", "Teacher1"}) {
    auto* rider = engine::GameObject::Create(name)->AddComponent<DancePeople>();
    rider->name = name;
    // Riders are switched off while on the bus, just as boarding leaves them.
    rider->gameObject()->SetActive(false);
    bus->inbusPersons.emplace_back(rider);
  }
  auto* stop = Node<GetOffBusNode>("Terminal");
  stop->peopleNumber = 4;
  ParkArea* place = Place();
  stop->parkAre = engine::Ref<ParkArea>(place);
  stop->peoplePositions = engine::Ref<PeoplePositions>(Spots(4, false));
  Step(1);
  stop->MissionStart();
  Park(place);
  Step(1);
  // The stop asks for four but only two ride, so it lowers its own number to 2; otherwise it would
  // wait for passengers who never come.
  EXPECT_EQ(stop->peopleNumber, 2);
  ASSERT_EQ(stop->getOutList.size(), 2u);
  EXPECT_TRUE(bus->inbusPersons.empty());
  // A set, because the riders are drawn in random order.
  std::set<std::string> names;
  for (auto& p : stop->getOutList) names.insert(p->name);
  EXPECT_EQ(names, (std::set<std::string>{"Student2", "Teacher1"})) << "made again from Persons/ + name";
  EXPECT_FLOAT_EQ(stop->getOutList[1]->transform()->localScale().x, 0) << "unseen until it steps out";
  for (int i = 0; i < 60 * 30 && stop->isActive; ++i) Step(1);
  EXPECT_FALSE(stop->isActive);
  // The alighting count is read from currnum, where the boarding test reads sum.
  EXPECT_EQ(tally->currnum, 2);
  EXPECT_FALSE(rule->decreaseTime) << "the countdown stays off after an alighting stop";
  for (auto& p : stop->getOutList) {
    EXPECT_TRUE(p->isOver);
    EXPECT_TRUE(p->gameObject()->activeSelf()) << "they stand at their spots";
  }
}

TEST_F(Bus, ARiderWhoseResourceDoesNotLoadIsSkippedWithAnError) {
  auto* rider = engine::GameObject::Create("Ghost")->AddComponent<DancePeople>();
  // The object is called Ghost while the name field says Nobody. The log line below shows that the
  // field, not the object's name, makes the resource path.
  rider->name = "Nobody";
  BusContainer::GetSington()->inbusPersons.emplace_back(rider);
  auto* stop = Node<GetOffBusNode>("Terminal");
  ParkArea* place = Place();
  stop->parkAre = engine::Ref<ParkArea>(place);
  stop->peoplePositions = engine::Ref<PeoplePositions>(Spots(2, false));
  Step(1);
  stop->MissionStart();
  Park(place);
  Step(2);
  EXPECT_TRUE(Log().Contains("passenger resource Persons/Nobody did not load as a passenger; skipped"));
  EXPECT_TRUE(stop->getOutList.empty());
  // With the only rider skipped the list is empty, and the stop has to complete without waiting
  // for anyone.
  EXPECT_FALSE(stop->isActive) << "nobody to wait for";
}

TEST_F(Bus, AStopWithoutSpotsOrLoaderNamesWhatIsMissingAndStillCompletes) {
  auto* stop = Node<GetOnBusNode>("Stop");
  stop->waitPeopleCount = 2;
  ParkArea* place = Place();
  stop->parkAre = engine::Ref<ParkArea>(place);
  Step(1);
  stop->MissionStart();
  // Checked before another frame runs, so the spots are handed out within MissionStart itself. The
  // stop has no PeoplePositions, so it ends up with nobody to board and still completes once the
  // bus has parked.
  EXPECT_TRUE(Log().Contains("Boarding stop Stop has no free spot for passenger 1; skipped"));
  Park(place);
  Step(2);
  EXPECT_FALSE(stop->isActive);
}

struct WaveCase {
  int waiting;
  int low, high;  // the number that waves lies in [low, high]
};

// Reuses the bus scene and runs the test once for each WaveCase.
class Waves : public Bus, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Waves, OneUpToAllButTheLastWaveFromTheFrontUntilTheBusLeaves) {
  const WaveCase& c = GetParam();
  auto* stop = Node<GetOnBusNode>("Stop");
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < c.waiting; ++i) {
    auto* g = engine::GameObject::Create("Waiting");
    auto* a = g->AddComponent<engine::Animator>();
    // Each figure gets both states by name, with IdleStand first, so that the state's name can
    // tell at the end who is waving.
    for (const char* s : {"IdleStand", "HandUp"}) {
      engine::AnimatorState state;
      state.name = s;
      a->states.push_back(state);
    }
    animators.push_back(a);
    stop->getInList.emplace_back(g->AddComponent<DancePeople>());
  }
  auto* trigger = engine::GameObject::Create("HandUp")->AddComponent<HandUP>();
  trigger->getOnBusNode = engine::Ref<GetOnBusNode>(stop);
  auto* bus = engine::GameObject::Create("Bus");
  bus->SetTag("Player");
  // The test passes this collider to the trigger's methods itself, so no bus has to move through
  // the scene.
  auto* collider = bus->AddComponent<engine::BoxCollider>();
  Step(1);
  std::set<int> counts;
  for (int round = 0; round < 30; ++round) {
    trigger->OnTriggerEnter(collider);
    EXPECT_FALSE(trigger->HandUpFlag);
    const int n = trigger->aa;
    counts.insert(n);
    EXPECT_GE(n, c.low);
    EXPECT_LE(n, c.high);
    // -1 can never be a drawn number, so if it is still there after the second entry, nothing was
    // drawn. Leaving the trigger then arms it for the next round.
    trigger->aa = -1;
    trigger->OnTriggerEnter(collider);
    EXPECT_EQ(trigger->aa, -1) << "no second wave before the bus leaves";
    trigger->OnTriggerExit(collider);
    EXPECT_TRUE(trigger->HandUpFlag);
  }
  // The set is ordered, so rbegin is the largest number drawn. Besides staying in range, the upper
  // end must turn up at least once; if the four numbers for five waiting are equally likely,
  // thirty rounds miss it in about 0.02 % of runs.
  EXPECT_EQ(*counts.rbegin(), c.high);
  Step(10);
  // After ten frames the change to the wave may still be running or may be finished, so the test
  // takes the state being entered during a transition and the current state otherwise.
  EXPECT_EQ(animators[0]->IsInTransition() ? animators[0]->GetNextAnimatorStateInfo().name
                                           : animators[0]->GetCurrentStateName(),
            "HandUp")
      << "the first of the queue always waves";
}

// The upper end is one less than the number waiting, but at least 1: a lone passenger waves
// although last, two give 1, and five give 1 to 4. The function below names the runs Waiting1,
// Waiting2 and Waiting5, and these names have to differ.
INSTANTIATE_TEST_SUITE_P(Bus, Waves, ::testing::Values(WaveCase{1, 1, 1}, WaveCase{2, 1, 1}, WaveCase{5, 1, 4}),
                         [](const auto& info) { return "Waiting" + std::to_string(info.param.waiting); });

}  // namespace
