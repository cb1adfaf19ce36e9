/*
 * Each frame this mirrors the crane's state onto the cab: it copies the inputs, shows or hides the
 * operator figure and tilts the two levers. Awake fills in references that were left unset, and
 * Update reads from the CraneControl without writing to it.
 */
#include "vehicles/crane/CraneOperator.h"

#include "engine/object/GameObject.h"

void CraneOperator::Reflect(engine::TypeInfo& t) {
  t.Field("targetCrane", &CraneOperator::targetCrane);
  t.Field("rotationHandler", &CraneOperator::rotationHandler);
  t.Field("rotationHandlerTargetRotation", &CraneOperator::rotationHandlerTargetRotation);
  t.Field("stretchHandler", &CraneOperator::stretchHandler);
  t.Field("stretchHandlerTargetRotation", &CraneOperator::stretchHandlerTargetRotation);
  t.Field("handlerAngle", &CraneOperator::handlerAngle);
  t.Field("craneOperatorAnimator", &CraneOperator::craneOperatorAnimator);
}

void CraneOperator::Awake() {
  if (!targetCrane) targetCrane = engine::Ref<CraneControl>(GetComponentInParent<CraneControl>(true));
  if (!craneOperatorAnimator) craneOperatorAnimator = engine::Ref<AnimatorIKControl>(GetComponent<AnimatorIKControl>());
}

void CraneOperator::Update() {
  CraneControl* crane = targetCrane.Get();
  const bool working = crane && crane->canControl;
  craneRotationInput = working ? crane->craneRotationInput : engine::Vector2{};
  handerStretchInput = working ? crane->handerStretchInput : engine::Vector2{};
  // The figure must be active exactly when the crane is not working, so equal flags mean it is in
  // the wrong state; SetActive runs only then. Without a crane, working is false and the figure is
  // shown before the early return.
  if (AnimatorIKControl* figure = craneOperatorAnimator.Get())
    if (figure->gameObject()->activeSelf() == working) figure->gameObject()->SetActive(!working);
  if (!crane) return;
  if (engine::Transform* lever = rotationHandler.Get()) {
    // Input scales the full lean: with handlerAngle 20 and an input of 0.5 the lever tilts 10
    // degrees. The y angle keeps its stored value.
    rotationHandlerTargetRotation.x = handlerAngle * crane->craneRotationInput.x;
    rotationHandlerTargetRotation.z = handlerAngle * crane->craneRotationInput.y;
    lever->SetLocalEulerAngles(rotationHandlerTargetRotation);
  }
  if (engine::Transform* lever = stretchHandler.Get()) {
    stretchHandlerTargetRotation.x = handlerAngle * crane->handerStretchInput.x;
    stretchHandlerTargetRotation.z = handlerAngle * crane->handerStretchInput.y;
    lever->SetLocalEulerAngles(stretchHandlerTargetRotation);
  }
}
