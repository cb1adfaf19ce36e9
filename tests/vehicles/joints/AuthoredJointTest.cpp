// Joints as templates author them: kinds, clock and axis by name, steps and connected joints by reference, a run
// started by name, and an item authored without a root driving its own transform.
#include <gtest/gtest.h>

#include "engine/object/ObjectLifecycle.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/vehicles/joints/JointFixture.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/RotateLocalItem.h"

namespace joints_test {
namespace {

// Builds a small crane from JSON text, runs its sequence and checks where each joint comes to
// rest. The text is parsed, validated and built, then the fields are applied, and only then is the
// root activated and a frame stepped. The sequence drives the body and then the boom, while the
// outrigger moves beside the first step.
class AuthoredJointTest : public JointFixture {};

TEST_F(AuthoredJointTest, AnAuthoredUnfoldRunsFromItsFile) {
  // A ref gives a component id, whichever object holds it: the sequence on the root points at 2, 3
  // and 4 on its children. The single parallel entry has index 0, so it belongs to the first step,
  // the body's.
  const char* text = R"([
    {"name": "Crane", "components": [
      {"type": "JointItemSequenceAction", "id": 10, "fields": {
        "sequenceAction": [{"item": {"ref": 2}, "targetPercent": 50, "targetTime": 0.5},
                           {"item": {"ref": 3}, "targetPercent": 100, "targetTime": 0.5}],
        "sequenceActionSynchronization": [{"parallelAction": [{"item": {"ref": 4}, "targetPercent": 100,
                                                               "targetTime": 0.2}]}]}}],
     "children": [
      {"name": "Body", "components": [{"type": "RotateLocalItem", "id": 2, "fields": {
        "actionLimit": [0, 360], "actionSpeed": 30, "yAxis": true, "updateType": "Fixed"}}]},
      {"name": "Boom", "position": [0, 0, 4], "components": [{"type": "LineItem", "id": 3, "fields": {
        "actionSpeed": 4, "zAxis": true, "initLength": 4, "connectedItems": [{"ref": 5}]}}],
       "children": [{"name": "Section", "components": [{"type": "MoveLocalItem", "id": 5, "fields": {
         "actionLimit": [0, 2], "zAxis": true}}]}]},
      {"name": "Outrigger", "components": [{"type": "MoveLocalItem", "id": 4, "fields": {
        "actionLimit": [0, 1], "xAxis": true, "updateType": "IgnoreTimeScale"}}]}]}
  ])";
  nlohmann::json objects;
  std::string error;
  ASSERT_TRUE(engine::ParseJsonText(text, "crane.json", objects, error)) << error;
  engine::SceneBuilder builder("crane.json");
  ASSERT_TRUE(builder.Validate(objects, "", error)) << error;
  auto roots = builder.Build(objects, *runtime().ActiveScene(), nullptr, "");
  // The root's fields refer to ids that stand further down the text, so they are filled in a pass
  // of their own once Build has been through all the objects.
  builder.ApplyFields();
  ASSERT_EQ(roots.size(), 1u);
  engine::ObjectLifecycle::RefreshActive(roots[0]);
  Step();

  auto* crane = roots[0];
  auto* body = crane->transform()->Find("Body")->gameObject()->GetComponent<RotateLocalItem>();
  auto* boom = crane->transform()->Find("Boom")->gameObject()->GetComponent<LineItem>();
  auto* outrigger = crane->transform()->Find("Outrigger")->gameObject()->GetComponent<MoveLocalItem>();
  ASSERT_TRUE(body && boom && outrigger);
  EXPECT_EQ(body->updateType, JointItem::UpdateType::Fixed);
  EXPECT_EQ(body->itemRoot.Get(), body->transform());
  // The line's range is its own length plus its section's.
  EXPECT_FLOAT_EQ(boom->actionLimit.x, 4);
  // 4 of its own plus the section's 0 to 2 gives 4 to 6.
  EXPECT_FLOAT_EQ(boom->actionLimit.y, 6);

  auto* unfold = crane->GetComponent<JointItemSequenceAction>();
  ASSERT_TRUE(unfold->CallMethod("BeginSequenceAction"));
  // The two steps take 0.5 s each, one after the other, which leaves half a second to spare.
  Advance(1.5f);
  EXPECT_FALSE(unfold->inSequenceActionState);
  // 50 % of 0 to 360. At the authored speed of 30 this would take 6 s, so the step's targetTime
  // has replaced that speed.
  EXPECT_FLOAT_EQ(body->GetCurrentValue(), 180);
  EXPECT_NEAR(body->transform()->localEulerAngles().y, 180, 1e-2);
  EXPECT_FLOAT_EQ(boom->GetCurrentValue(), 6);
  EXPECT_FLOAT_EQ(boom->transform()->Find("Section")->localPosition().z, 2);
  EXPECT_FLOAT_EQ(outrigger->transform()->localPosition().x, 1);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace joints_test
