#include "missions/forklift/ForkliftBoxArea.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"

void ForkliftBoxArea::Reflect(engine::TypeInfo& t) {
  t.Field("id", &ForkliftBoxArea::id);
  t.Field("boxes", &ForkliftBoxArea::boxes);
}

void ForkliftBoxArea::SetForkliftBoxOnlyOnView(engine::Transform* parent) {
  for (auto& box : boxes) {
    if (!box) continue;
    engine::GameObject* object = box->gameObject();
    object->SetTag("Untagged");
    if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    object->transform()->SetParent(parent);
    box->SetEnabled(false);
  }
}
