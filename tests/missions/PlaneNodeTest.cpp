// The step that hands over the plane: held still until it starts, then freed and given control once; started again
// by a jump it does nothing, so its branch halts there.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/nodes/MissionNode.h"
#include "missions/plane/PlaneNode.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/control/VehicleMachineCtrl.h"

namespace {

class PlaneNodeTest : public engine::testing::RuntimeFixture {};

TEST_F(PlaneNodeTest, HandsThePlaneOverOnceAndHaltsItsBranchWhenReachedAgain) {
  engine::GameObject* rule = engine::GameObject::Create("GameRule");
  rule->AddComponent<CarParkGameRule>()->EditorLevel = true;
  engine::GameObject* group = engine::GameObject::Create("Group");
  engine::GameObject* planeObject = engine::GameObject::Create("Plane1");
  // The plane starts under a group, so the null parent found after the first step shows that it
  // was moved and did not simply stay where it was made.
  planeObject->transform()->SetParent(group->transform());
  planeObject->AddComponent<engine::BoxCollider>();
  auto* body = planeObject->AddComponent<engine::Rigidbody>();
  auto* plane = planeObject->AddComponent<VehicleMachineCtrl>();
  engine::GameObject* tree = engine::GameObject::Create("Tree");
  auto* node = engine::GameObject::Create("PlaneStart")->AddComponent<PlaneNode>();
  // The node and "After" become children of the same tree in this order, which makes "After" the
  // step that runs when the node completes.
  node->transform()->SetParent(tree->transform());
  node->nodeName = "PlaneStart";
  node->vehicleMachineCtrl = engine::Ref<VehicleMachineCtrl>(plane);
  auto* after = engine::GameObject::Create("After")->AddComponent<MissionNode>();
  after->transform()->SetParent(tree->transform());
  after->nodeName = "After";
  Step();
  EXPECT_EQ(planeObject->transform()->parent(), nullptr) << "moved to the top of the scene";
  EXPECT_TRUE(body->isKinematic());

  // No frame passes between this call and the checks below, so freeing the body, giving control
  // and completing all have to happen inside StartNode itself.
  MissionNode::StartNode(node);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(UserVehicles::GetSington()->nowUserCar.Get(), planeObject);
  EXPECT_TRUE(after->isActive) << "it completed and the next step runs";

  // "After" is finished and its flag cleared by hand. If the second start completed the node
  // again, "After" would be activated again and the last check would fail.
  after->MissionComplete();
  after->isActive = false;
  MissionNode::StartNode(node);
  EXPECT_FALSE(node->isActive);
  EXPECT_FALSE(after->isActive) << "a second start neither runs nor completes";
}

}  // namespace
