/*
 * Aims the root at its partner, applies an optional extra turn and copies the resulting world
 * rotation to the partner. Connected joints are refreshed only after that, so they see the final
 * pose.
 */
#include "vehicles/joints/TowardSupportItem.h"

#include "engine/object/GameObject.h"

void TowardSupportItem::Reflect(engine::TypeInfo& t) {
  t.Field("targetConnect", &TowardSupportItem::targetConnect);
  t.Field("rotationAdjust", &TowardSupportItem::rotationAdjust);
  t.Field("rotationAdjustValue", &TowardSupportItem::rotationAdjustValue);
  t.Method("TowardLookAtForward", &TowardSupportItem::TowardLookAtForward);
}

void TowardSupportItem::AuthoringSetUp() {
  engine::Transform* own = transform();
  if (engine::Transform* parent = own->parent()) {
    std::string targetName = gameObject()->name();
    // "Target" has six letters, so the search resumes just behind the text it has put in.
    for (size_t at = targetName.find("Root"); at != std::string::npos; at = targetName.find("Root", at + 6))
      targetName.replace(at, 4, "Target");
    targetConnect = parent->Find(targetName);
  }
  itemRoot = own;
  Init();
}

void TowardSupportItem::FreshItem() {
  TowardLookAtForward();
  FreshConnectedItem();
}

void TowardSupportItem::TowardLookAtForward() {
  engine::Transform* root = Root();
  if (!root) return;
  engine::Transform* target = targetConnect.Get();
  if (target) root->LookAt(target, root->up());
  // Must follow LookAt, which sets the rotation anew and would discard an earlier adjustment.
  if (rotationAdjust) root->Rotate(rotationAdjustValue);
  if (target) target->SetRotation(root->rotation());
}
