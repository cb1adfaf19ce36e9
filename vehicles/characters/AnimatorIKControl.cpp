/*
 * Feeds the configured targets to the animator whenever the engine calls OnAnimatorIK. The setters
 * only edit the stored configurations, so a changed weight or target takes effect at the next such
 * call. Goals and hints are kept in separate lists with separate setters, and an entry takes part
 * only while it is active and has a target.
 */
#include "vehicles/characters/AnimatorIKControl.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

void IKConfigure::Reflect(engine::TypeInfo& t) {
  t.Field("ikActive", &IKConfigure::ikActive)
      .Field("targetIk", &IKConfigure::targetIk)
      .Field("positionIk", &IKConfigure::positionIk)
      .Field("rotationIk", &IKConfigure::rotationIk)
      .Field("targetTransform", &IKConfigure::targetTransform)
      .Field("weight", &IKConfigure::weight);
}

void IKHintConfigure::Reflect(engine::TypeInfo& t) {
  t.Field("ikActive", &IKHintConfigure::ikActive)
      .Field("targetIkHint", &IKHintConfigure::targetIkHint)
      .Field("targetTransform", &IKHintConfigure::targetTransform)
      .Field("weight", &IKHintConfigure::weight);
}

void AnimatorIKControl::Reflect(engine::TypeInfo& t) {
  t.Field("animator", &AnimatorIKControl::animator)
      .Field("iKConfigures", &AnimatorIKControl::iKConfigures)
      .Field("iKHintConfigures", &AnimatorIKControl::iKHintConfigures);
  // Only the setters without a goal or hint argument are registered; the SetTarget variants are
  // reached from C++ alone.
  t.Method("EnableRender", &AnimatorIKControl::EnableRender)
      .Method("DisableRender", &AnimatorIKControl::DisableRender)
      .Method("ToggleTargetTransformRender", &AnimatorIKControl::ToggleTargetTransformRender)
      .Method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight)
      .Method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}

void AnimatorIKControl::Start() { ToggleTargetTransformRender(false); }

// The layer index is ignored, so a call for any layer applies the same configurations.
void AnimatorIKControl::OnAnimatorIK(int /*layerIndex*/) {
  engine::Animator* a = animator.Get();
  if (!a) return;
  for (const IKConfigure& c : iKConfigures) {
    engine::Transform* target = c.targetTransform.Get();
    // A skipped entry writes nothing to the animator, not even a zero weight.
    if (!c.ikActive || !target) continue;
    if (c.positionIk) {
      // Position and rotation share one weight but can be switched separately. If two active
      // entries name the same goal, the later one in the list writes last and wins.
      a->SetIKPositionWeight(c.targetIk, c.weight);
      a->SetIKPosition(c.targetIk, target->position());
    }
    if (c.rotationIk) {
      a->SetIKRotationWeight(c.targetIk, c.weight);
      a->SetIKRotation(c.targetIk, target->rotation());
    }
  }
  for (const IKHintConfigure& h : iKHintConfigures) {
    engine::Transform* target = h.targetTransform.Get();
    if (!h.ikActive || !target) continue;
    a->SetIKHintPosition(h.targetIkHint, target->position());
    a->SetIKHintPositionWeight(h.targetIkHint, h.weight);
  }
}

// Covers the goal targets only; the meshes of hint targets keep their state.
void AnimatorIKControl::ToggleTargetTransformRender(bool show) {
  for (const IKConfigure& c : iKConfigures)
    if (engine::Transform* target = c.targetTransform.Get())
      if (auto* renderer = target->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(show);
}

// Overwrites the individual weights: entries at 1 and 0.5 that are set to 0 and then back to 1
// both end at 1.
void AnimatorIKControl::SetIkControlWeight(float weight) {
  for (IKConfigure& c : iKConfigures) c.weight = weight;
}

void AnimatorIKControl::SetTargetIkControlWeight(engine::AvatarIKGoal goal, float weight) {
  for (IKConfigure& c : iKConfigures)
    if (c.targetIk == goal) c.weight = weight;
}

// Changes every entry for this goal. Passing null switches those entries off in effect, since
// OnAnimatorIK skips an entry without a target.
void AnimatorIKControl::SetTargetIkControlTarget(engine::AvatarIKGoal goal, engine::Transform* target) {
  for (IKConfigure& c : iKConfigures)
    if (c.targetIk == goal) c.targetTransform = target;
}

void AnimatorIKControl::SetIkHintControlWeight(float weight) {
  for (IKHintConfigure& h : iKHintConfigures) h.weight = weight;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(engine::AvatarIKHint hint, float weight) {
  for (IKHintConfigure& h : iKHintConfigures)
    if (h.targetIkHint == hint) h.weight = weight;
}

void AnimatorIKControl::SetTargetIkHintControlTarget(engine::AvatarIKHint hint, engine::Transform* target) {
  for (IKHintConfigure& h : iKHintConfigures)
    if (h.targetIkHint == hint) h.targetTransform = target;
}
