/*
 * Registers for the two door messages in Start and answers each by cross-fading the animator on
 * its own object to the matching door state.
 */
#include "vehicles/air/PlaneDoorAnim.h"

#include "core/hub/NotificationCenter.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void PlaneDoorAnim::Reflect(engine::TypeInfo& t) {
  t.Method("OpenPlaneDoor", &PlaneDoorAnim::OpenPlaneDoor);
  t.Method("ClosePlaneDoor", &PlaneDoorAnim::ClosePlaneDoor);
}

void PlaneDoorAnim::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "OpenPlaneDoor");
  NotificationCenter::DefaultCenter()->AddObserver(this, "ClosePlaneDoor");
}

void PlaneDoorAnim::CrossFade(const char* state) {
  // Looked up on each call, so an animator added after Start is found as well.
  if (auto* animator = GetComponent<engine::Animator>())
    animator->CrossFadeInFixedTime(state, 0.1f);
  else
    engine::Log::Error("PlaneDoorAnim: no animator on " + gameObject()->name(), name());
}
