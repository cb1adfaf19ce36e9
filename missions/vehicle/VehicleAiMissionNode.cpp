/*
 * Starts an autopilot on a path looked up by id and decides when the mission step counts as done.
 * MissionInit marks the vehicle as AI driven, then MissionStart copies the path's points into the
 * autopilot and hands it FinishAiPath as the end callback. Completion comes from that callback
 * when `requireFinishAction` is set and the drive could start, otherwise from a timer.
 */
#include "missions/vehicle/VehicleAiMissionNode.h"

#include "engine/core/Log.h"
#include "missions/rule/CarParkGameRule.h"

void VehicleAiMissionNode::Reflect(engine::TypeInfo& t) {
  t.Field("pathId", &VehicleAiMissionNode::pathId);
  t.Field("requireFinishAction", &VehicleAiMissionNode::requireFinishAction);
  t.Field("skipToFirstPoint", &VehicleAiMissionNode::skipToFirstPoint);
  t.Field("destroyAfterfinish", &VehicleAiMissionNode::destroyAfterfinish);
  t.Field("containid", &VehicleAiMissionNode::containid);
  t.Field("aiPathControl", &VehicleAiMissionNode::aiPathControl);
  t.Field("additionDelayNextMission", &VehicleAiMissionNode::additionDelayNextMission);
  t.Field("containNode", &VehicleAiMissionNode::containNode);
  t.Method("FinishAiPath", &VehicleAiMissionNode::FinishAiPath);
}

void VehicleAiMissionNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(pathId, "pathId");
  RegisterValue(requireFinishAction, "requireFinishAction");
  RegisterValue(skipToFirstPoint, "skipToFirstPoint");
  RegisterValue(destroyAfterfinish, "destroyAfterfinish");
  // The linked container's id replaces the node's own before it is registered; without a link the
  // stored `containid` is written as it stands.
  if (const ContainControlNode* contain = containNode.Get()) containid = contain->containId;
  RegisterValue(containid, "containid");
}

void VehicleAiMissionNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
  MissionNode::SetExData(list);
  // Runs after the base call, which has to fill `containid` from the list first.
  if (ContainControlNode* contain = containNode.Get()) contain->containId = containid;
}

void VehicleAiMissionNode::MissionInit() {
  MissionNode::MissionInit();
  if (auto* path = aiPathControl.Get())
    if (auto* ai = path->aiControl.Get())
      if (auto* car = ai->carTarget.Get()) car->AIController = true;
}

// Moves this node's own transform, taking x, z and rotation from the start point but keeping its
// height. A null start leaves it where it is.
void VehicleAiMissionNode::SetInitPosition(engine::Transform* start) {
  if (!start) return;
  const engine::Vector3 p = start->position();
  transform()->SetPosition({p.x, transform()->position().y, p.z});
  transform()->SetRotation(start->rotation());
}

void VehicleAiMissionNode::MissionStart() {
  MissionNode::MissionStart();
  targetMissionPath = engine::Ref<VehicleAiMissionPath>(VehicleAiMissionPath::GetAiPath(pathId));
  VehicleAiMissionPath* path = targetMissionPath.Get();
  VehiclePositionAiPathControl* drive = aiPathControl.Get();
  if (path && drive) {
    if (skipToFirstPoint) {
      // An explicit start position wins over the first path point; with neither, SetInitPosition
      // gets null and does nothing.
      engine::Transform* start = path->initPathPosition.Get();
      if (!start && !path->path.empty()) start = path->path.front().Get();
      SetInitPosition(start);
    }
    drive->pathPoint = path->path;
    engine::Ref<VehicleAiMissionNode> self(this);
    drive->BeginAiPathControl([self] {
      if (auto* node = self.Get()) node->FinishAiPath();
    });
  } else if (!drive) {
    // Reports a missing autopilot alone, since GetAiPath has already logged a missing path.
    engine::Log::Error("VehicleAiMissionNode " + nodeName + " has no autopilot to drive; the drive is skipped", name());
  }
  // A drive that cannot start never reaches its end, so the step then completes after the delay instead.
  if (!requireFinishAction || !path || !drive) Invoke("MissionComplete", additionDelayNextMission + 0.5f);
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->ToggleSkipButton(true);
}

void VehicleAiMissionNode::FinishAiPath() {
  if (destroyAfterfinish)
    if (auto* drive = aiPathControl.Get()) engine::Destroy(drive->gameObject());
  // Without `requireFinishAction` the timer completes the step, so reaching the end does not
  // complete it a second time.
  if (requireFinishAction) MissionComplete();
}
