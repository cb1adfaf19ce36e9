/*
 * Takes control from the vehicle and points the follow camera at a chosen target. MissionInit
 * caches the level controller's camera, MissionStart applies the preset, and ChangeViewTarget
 * picks the target, at once or after a delay when fading. Completion is by timer and does not
 * depend on finding a camera or target.
 */
#include "missions/vehicle/AnimatorViewNode.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/vehicle/AnimatorViewTarget.h"
#include "vehicles/control/UserVehicles.h"

void AnimatorViewNode::Reflect(engine::TypeInfo& t) {
  t.Field("cameraViewName", &AnimatorViewNode::cameraViewName);
  t.Field("viewTargetId", &AnimatorViewNode::viewTargetId);
  t.Field("fadeToChange", &AnimatorViewNode::fadeToChange);
  t.Field("withoutTween", &AnimatorViewNode::withoutTween);
  t.Field("useSelfAsTarget", &AnimatorViewNode::useSelfAsTarget);
  t.Method("ChangeViewTarget", &AnimatorViewNode::ChangeViewTarget);
}

void AnimatorViewNode::GetExData() {
  MissionNode::GetExData();
  RegisterValue(cameraViewName, "cameraViewName");
  RegisterValue(viewTargetId, "viewTargetId");
  RegisterValue(fadeToChange, "fadeToChange");
  RegisterValue(withoutTween, "withoutTween");
  RegisterValue(useSelfAsTarget, "useSelfAsTarget");
}

void AnimatorViewNode::MissionInit() {
  MissionNode::MissionInit();
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) followCamera = rule->followCamera;
}

void AnimatorViewNode::MissionStart() {
  MissionNode::MissionStart();
  UserVehicles::GetSington()->ChangeVehicle(nullptr);
  SmoothFollow* camera = followCamera.Get();
  if (!camera) {
    engine::Log::Error("AnimatorViewNode " + nodeName + " has no follow camera; the view stays", name());
  } else if (fadeToChange) {
    // The target is not changed yet: the delayed call below does that after 0.5 seconds, the same
    // value as is passed to the fade.
    camera->ChangeCameraByNameWithFade(cameraViewName, 0.5f, 0);
    // The node may be gone when the delayed call fires, so the lambda holds a Ref and tests it
    // instead of capturing a raw pointer.
    engine::Ref<AnimatorViewNode> self(this);
    engine::Tween::DelayedCall(
        0.5f,
        [self] {
          if (auto* node = self.Get()) node->ChangeViewTarget();
        },
        true);
  } else {
    camera->ChangeCameraByName(cameraViewName, true);
    ChangeViewTarget();
  }
  Invoke("MissionComplete", 0.5f);
}

void AnimatorViewNode::ChangeViewTarget() {
  SmoothFollow* camera = followCamera.Get();
  if (!camera) return;
  engine::Transform* target = nullptr;
  // The node's own transform takes precedence; viewTargetId is then ignored and no registry lookup
  // is made.
  if (useSelfAsTarget) {
    target = transform();
  } else if (AnimatorViewTarget* view = AnimatorViewTarget::GetViewTarget(viewTargetId)) {
    target = view->viewTarget.Get();
  }
  if (!target) return;  // the camera keeps its target
  camera->ChangeTargetNow(target);
  // Three camera updates run inside this call, so the view need not wait for later frames to
  // follow its new target.
  if (withoutTween)
    for (int i = 0; i < 3; ++i) camera->UpdateCamera(true);
}
