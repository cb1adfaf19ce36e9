// The mission node tree: starting children, completing, jumping, the layout parameters, the timed and final nodes,
// and the depth limit that stops nodes restarting each other without end.
#include <gtest/gtest.h>

#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/nodes/MissionNode.h"
#include "missions/nodes/NodeStart.h"
#include "missions/nodes/SuccessNode.h"

namespace {

// Counts its starts and completions; optionally restarts a sibling at once when it completes.
class ProbeNode : public MissionNode {
  ENGINE_TYPE(ProbeNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void MissionStart() override {
    ++starts;
    // The entry goes in before the base call, because the base call can start children or siblings
    // inside itself. A parent's start therefore stands ahead of its children's in the list;
    // logging afterwards would turn the order round.
    order().push_back(nodeName + ":start");
    MissionNode::MissionStart();
  }
  void MissionComplete() override {
    ++completes;
    // Logged before the base call for the same reason: completing the parent and starting the next
    // sibling happen inside it, so this node's line has to be written first.
    order().push_back(nodeName + ":complete");
    MissionNode::MissionComplete();
  }
  // One list shared by all probes, which is what lets a test compare the order across nodes. It is
  // a function-local static, so it outlives a single test.
  static std::vector<std::string>& order() {
    static std::vector<std::string> o;
    return o;
  }
  int starts = 0, completes = 0;
};
ENGINE_TEST_TYPE(ProbeNode)

// Listens for the level's completion message.
class CompleteListener : public engine::Behaviour {
  ENGINE_TYPE(CompleteListener, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Method("MissionComplete", &CompleteListener::MissionComplete); }
  void MissionComplete(NotificationCenter::Notification) { ++heard; }
  int heard = 0;
};
ENGINE_TEST_TYPE(CompleteListener)

class MissionNodes : public engine::testing::RuntimeFixture {
 protected:
  // The shared list still holds the entries of the previous test run in this process, so it is
  // emptied before each new one.
  MissionNodes() { ProbeNode::order().clear(); }
  // Builds an object carrying a probe and gives object and node the same name. The object is put
  // under its parent before the component is added, and siblings get their index in the order of
  // these calls. Flags are left at their defaults for the test to change.
  ProbeNode* Node(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* g = engine::GameObject::Create(name);
    if (parent) g->transform()->SetParent(parent->transform());
    auto* n = g->AddComponent<ProbeNode>();
    n->nodeName = name;
    return n;
  }
};

TEST_F(MissionNodes, ParentsStartTheFirstChildOrAllOfThemInOrder) {
  for (bool parallel : {false, true}) {
    // The second round builds a new tree beside the first one, so the list is the thing that has
    // to start empty.
    ProbeNode::order().clear();
    ProbeNode* root = Node("Root");
    root->isParent = true;
    root->isParallel = parallel;
    // With the jump off, a child cannot hand the run on to its sibling, so B and C can appear in
    // the list through the parent's parallel start alone.
    for (const char* n : {"A", "B", "C"}) Node(n, root->gameObject())->useJump = false;
    root->MissionStart();
    std::vector<std::string> expected = parallel
                                            ? std::vector<std::string>{"Root:start", "A:start", "B:start", "C:start"}
                                            : std::vector<std::string>{"Root:start", "A:start"};
    EXPECT_EQ(ProbeNode::order(), expected) << "parallel " << parallel;
    // A node's state shows in its object's name: nodeName with a suffix, here for a node that has
    // started and not completed.
    EXPECT_EQ(root->name(), "Root--Running...");
  }
}

TEST_F(MissionNodes, AutoCompleteAfterTheChildrenAndTheParentCompletesBeforeTheJump) {
  ProbeNode* root = Node("Root");
  root->isParent = true;
  root->isAutoComplete = true;
  ProbeNode* first = Node("First", root->gameObject());
  first->useJump = false;
  root->MissionStart();
  // Root completes although First never does. Auto-completion waits until the children have been
  // started, not until they are done.
  EXPECT_EQ(ProbeNode::order(), (std::vector<std::string>{"Root:start", "First:start", "Root:complete"}));
  EXPECT_EQ(root->name(), "Root--Done");

  ProbeNode::order().clear();
  ProbeNode* parent = Node("Parent");
  parent->useJump = false;
  ProbeNode* child = Node("Child", parent->gameObject());
  // The child's jump settings stay at their defaults, and those lead to the next sibling.
  // Completing it gives three steps: its own entry, then the parent's completion, then the start
  // of Next at index 1.
  child->isCompleteParent = true;
  Node("Next", parent->gameObject())->useJump = false;
  // Called without a start before it, so the list holds nothing but the effects of completing.
  child->MissionComplete();
  EXPECT_EQ(ProbeNode::order(), (std::vector<std::string>{"Child:complete", "Parent:complete", "Next:start"}));
}

struct JumpCase {
  const char* name;
  MissionNode::JumpType type;
  // Sibling index, 0 to 2, of the node that completes.
  int from;
  // Matters to the JUMP rows alone: NextGoesOn also has 0 here and still starts index 1.
  int jumpTo;
  int started;  // sibling index started, -1 for none
};

class Jumps : public MissionNodes, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(Jumps, StartTheChosenSiblingOrEndTheBranch) {
  const JumpCase& c = GetParam();
  // The parent is a bare object without a node, so the siblings are found through the object tree
  // and no parent node takes part.
  auto* parent = engine::GameObject::Create("Parent");
  std::vector<ProbeNode*> kids;
  for (int i = 0; i < 3; ++i) {
    kids.push_back(Node("K" + std::to_string(i), parent));
    // Jumps are off for the siblings, so a node that gets started cannot pass the run on and add
    // further starts.
    kids.back()->useJump = false;
  }
  ProbeNode* from = kids[static_cast<size_t>(c.from)];
  from->useJump = true;
  from->jumpType = c.type;
  from->JumpTo = c.jumpTo;
  // The node completes without having been started, so its own count stays 0 unless a jump leads
  // back to it.
  from->MissionComplete();
  // All three counts are checked, so an extra start fails too. BackRepeats goes from 2 to 1 and
  // expects the counts 0, 1, 0.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kids[static_cast<size_t>(i)]->starts, i == c.started ? 1 : 0) << i;
}

// The rows cover both ends of the range 0 to 2. NEXT from 2 and BACK from 0 would leave it, as do
// the jump targets 3 and -1, and each of these ends the branch without starting anything.
INSTANTIATE_TEST_SUITE_P(Table, Jumps,
                         ::testing::Values(JumpCase{"NextGoesOn", MissionNode::JumpType::NEXT, 0, 0, 1},
                                           JumpCase{"LastNextEnds", MissionNode::JumpType::NEXT, 2, 0, -1},
                                           JumpCase{"BackRepeats", MissionNode::JumpType::BACK, 2, 0, 1},
                                           JumpCase{"FirstBackEnds", MissionNode::JumpType::BACK, 0, 0, -1},
                                           JumpCase{"JumpToTheFirst", MissionNode::JumpType::JUMP, 2, 0, 0},
                                           JumpCase{"JumpOutsideEnds", MissionNode::JumpType::JUMP, 0, 3, -1},
                                           JumpCase{"NegativeJumpEnds", MissionNode::JumpType::JUMP, 0, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionNodes, ParametersRoundTripAndOnlyExactJumpNamesImport) {
  ProbeNode* node = Node("Crossing");
  node->jumpType = MissionNode::JumpType::JUMP;
  node->JumpTo = 2;
  node->isParent = true;
  // Writes the node's current fields into dataList, so it has to come after the fields are set.
  node->GetExData();
  const auto written = node->dataList;
  // An assertion that stops the test, because the checks below read entries by index.
  ASSERT_EQ(written.size(), 8u);
  std::vector<std::string> names;
  for (const auto& d : written) names.push_back(d.Name);
  // The order is part of the check: index 0 has to be jumpType and index 2 isParent for the value
  // checks that follow.
  EXPECT_EQ(names, (std::vector<std::string>{"jumpType", "JumpTo", "isParent", "isParallel", "isAutoComplete",
                                             "isCompleteParent", "nodeName", "useJump"}));
  EXPECT_EQ(written[0].value, "JUMP");
  EXPECT_EQ(written[2].value, "True");

  ProbeNode* copy = Node("Other");
  copy->SetExData(written);
  EXPECT_EQ(copy->jumpType, MissionNode::JumpType::JUMP);
  EXPECT_EQ(copy->JumpTo, 2);
  EXPECT_TRUE(copy->isParent);
  // Importing nodeName also renames the object, with no state suffix as the copy has not run.
  EXPECT_EQ(copy->name(), "Crossing");

  // A list with one entry, which reuses the written type so that the letter case of the value is
  // the one difference.
  copy->SetExData({{"jumpType", written[0].type, "jump"}});
  EXPECT_EQ(copy->jumpType, MissionNode::JumpType::JUMP) << "a lower-case value leaves the jump as it was";
  // An accepted value after the refused one shows that the field can still be changed by import.
  copy->SetExData({{"jumpType", written[0].type, "BACK"}});
  EXPECT_EQ(copy->jumpType, MissionNode::JumpType::BACK);
}

TEST_F(MissionNodes, NodeStartMovesOnAfterAMomentOfGameTimeAndWaitsWhileFrozen) {
  auto* parent = engine::GameObject::Create("Tree");
  auto* startObject = engine::GameObject::Create("Start");
  startObject->transform()->SetParent(parent->transform());
  // Nobody starts this node by hand; it gets going by itself once frames run.
  auto* start = startObject->AddComponent<NodeStart>();
  start->nodeName = "Start";
  ProbeNode* next = Node("Next", parent);
  next->useJump = false;
  // Set before the first frame, so that no part of the delay can pass before time stands still.
  TimeManager::scale(0);
  Step(30);
  EXPECT_EQ(next->starts, 0) << "the delayed call stands still at time scale 0";
  EXPECT_TRUE(start->isActive);
  TimeManager::scale(1);
  Step(5);
  EXPECT_EQ(next->starts, 1);
  EXPECT_EQ(start->name(), "Start--Done");
}

TEST_F(MissionNodes, AScheduledCompletionReachesTheOverride) {
  ProbeNode* node = Node("Timed");
  node->useJump = false;
  // Scheduled by method name. ProbeNode registers no method of its own in Reflect, so the count
  // shows that the name still leads to the override and not just to the base version.
  node->Invoke("MissionComplete", 0.1f);
  Advance(0.2f);
  EXPECT_EQ(node->completes, 1);
}

TEST_F(MissionNodes, ASuccessNodePostsOnceAndKeepsRunning) {
  auto* listener = engine::GameObject::Create("Listener")->AddComponent<CompleteListener>();
  NotificationCenter::DefaultCenter()->AddObserver(listener, "MissionComplete");
  auto* success = engine::GameObject::Create("End")->AddComponent<SuccessNode>();
  success->nodeName = "End";
  // Started three times without completing in between: the message goes out for one of them, and
  // the node stays in its running state.
  for (int i = 0; i < 3; ++i) success->MissionStart();
  EXPECT_EQ(listener->heard, 1);
  EXPECT_EQ(success->name(), "End--Running...");
}

TEST_F(MissionNodes, NodesRestartingEachOtherStopAtTheDepthLimitWithAnError) {
  // Two auto-completing siblings that jump to each other never wait.
  auto* parent = engine::GameObject::Create("Loop");
  ProbeNode* a = Node("A", parent);
  ProbeNode* b = Node("B", parent);
  a->isAutoComplete = b->isAutoComplete = true;
  a->jumpType = MissionNode::JumpType::NEXT;
  b->jumpType = MissionNode::JumpType::BACK;
  // A starts, completes at once and starts B; B completes and goes back to A, all nested inside
  // this one call. Without the limit the call stack would grow until it overflowed.
  MissionNode::StartNode(a);
  EXPECT_TRUE(Log().Contains("never wait", engine::LogLevel::Error));
  // Both counts together make up the depth of the chain. The tolerance of one leaves room for how
  // the start that meets the limit is counted.
  EXPECT_NEAR(a->starts + b->starts, MissionNode::kMaxStartDepth, 1);
  // The chain unwound: a later start works again.
  ProbeNode* fresh = Node("Fresh");
  fresh->useJump = false;
  // Would be refused if the depth reached by the broken chain were still counted.
  MissionNode::StartNode(fresh);
  EXPECT_EQ(fresh->starts, 1);
}

}  // namespace
