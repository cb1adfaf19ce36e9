/*
 * Places a trailer at its saved pose under its parent and releases it from that parent after a
 * short delay. The saved pose is local, so it is applied while the parent is still attached. The
 * authoring methods record the pose and collect the lamp objects.
 */
#include "vehicles/looks/Trailer.h"

#include "engine/physics/Rigidbody.h"

void Trailer::Reflect(engine::TypeInfo& t) {
  t.Field("center", &Trailer::center);
  t.Field("pos", &Trailer::pos);
  t.Field("angle", &Trailer::angle);
  t.Field("leftBackLight", &Trailer::leftBackLight);
  t.Field("rightBackLight", &Trailer::rightBackLight);
  t.Field("backRunLight", &Trailer::backRunLight);
  t.Field("breakLight", &Trailer::breakLight);
  t.Method("Init", &Trailer::Init);
  t.Method("SaveData", &Trailer::SaveData);
  t.Method("SearchLightObject", &Trailer::SearchLightObject);
}

void Trailer::Awake() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (body) {
    if (engine::Transform* c = center.Get()) body->SetCenterOfMass(c->localPosition());
    // A kinematic body is not moved by forces or gravity, so the trailer holds its pose.
    body->SetIsKinematic(true);
  }
  transform()->SetLocalPosition(pos);
  transform()->SetLocalEulerAngles(angle);
  // The string must match the method name registered in Reflect.
  Invoke("Init", 0.5f);
}

// The world pose is kept, so the trailer does not jump when it leaves its parent.
void Trailer::Init() { transform()->SetParent(nullptr, true); }

void Trailer::SaveData() {
  pos = transform()->localPosition();
  angle = transform()->localEulerAngles();
}

void Trailer::SearchLightObject() {
  // If several objects share a lamp name, the last one visited wins; a name not found leaves its
  // reference unchanged.
  gameObject()->VisitSubtree(
      [this](engine::GameObject* g) {
        const std::string& n = g->name();
        if (n == "LeftLight") leftBackLight = engine::Ref<engine::GameObject>(g);
        if (n == "RightLight") rightBackLight = engine::Ref<engine::GameObject>(g);
        if (n == "BackLight") backRunLight = engine::Ref<engine::GameObject>(g);
        if (n == "BreakLight") breakLight = engine::Ref<engine::GameObject>(g);
      },
      false);
}
