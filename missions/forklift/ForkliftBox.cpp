/*
 * Sets a cargo box up in Start, then measures its tilt in each Update and stands it up once it has
 * lain tipped for long enough. The colour index in id is also what a box area compares with its
 * own id. forkliftGetBox runs on the notification of that name and works on the goods model that
 * is showing.
 */
#include "missions/forklift/ForkliftBox.h"

#include "core/hub/NotificationCenter.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "missions/forklift/ForkliftBoxMaterialList.h"
#include "missions/forklift/GoodsClasses.h"
#include "vehicles/control/UserVehicles.h"

void ForkliftBox::Reflect(engine::TypeInfo& t) {
  t.Field("specialCom", &ForkliftBox::specialCom);
  t.Field("colorfulMaterial", &ForkliftBox::colorfulMaterial);
  t.Field("meshRenderer", &ForkliftBox::meshRenderer);
  t.Field("id", &ForkliftBox::id);
  t.Field("goodId", &ForkliftBox::goodId);
  t.Field("isOnForklift", &ForkliftBox::isOnForklift);
  t.Field("useRendomID", &ForkliftBox::useRendomID);
  t.Field("useRandomGoods", &ForkliftBox::useRandomGoods);
  t.Field("goods", &ForkliftBox::goods);
  t.Field("boxAddTimeGroundTrigger", &ForkliftBox::boxAddTimeGroundTrigger);
  t.Field("normalBoxMaterial", &ForkliftBox::normalBoxMaterial);
  t.Field("normalItemsMaterial", &ForkliftBox::normalItemsMaterial);
  t.Field("firstChangeMaterial", &ForkliftBox::firstChangeMaterial);
  t.Field("isonBox", &ForkliftBox::isonBox);
  t.Field("minErrorAngle", &ForkliftBox::minErrorAngle);
  t.Field("minErrorDuration", &ForkliftBox::minErrorDuration);
  t.Method("RandomColor", &ForkliftBox::RandomColor);
  t.Method("RandomGoods", &ForkliftBox::RandomGoods);
  t.Method("resetItem", &ForkliftBox::resetItem);
  t.Method("forkliftGetBox", &ForkliftBox::forkliftGetBox);
}

engine::Rigidbody* ForkliftBox::Rigid() {
  // Looked up again whenever the reference is empty, so code that removes or adds the body can
  // clear _rigid to force a fresh lookup.
  if (!_rigid) _rigid = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  return _rigid.Get();
}

void ForkliftBox::RandomColor() {
  if (colorfulMaterial.empty()) return;
  // The number serves as an index, so 4 materials give ids 0 to 3. With no materials the id set in
  // the level stays.
  id = engine::Random::Range(0, static_cast<int>(colorfulMaterial.size()));
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->SetSharedMaterial(colorfulMaterial[static_cast<size_t>(id)]);
}

void ForkliftBox::RandomGoods() {
  // Switching every model off first leaves just the chosen one showing, whichever was active in
  // the level.
  for (auto& g : goods)
    if (g) g->SetActive(false);
  if (goods.empty()) return;
  goodId = engine::Random::Range(0, static_cast<int>(goods.size()));
  nowGood = goods[static_cast<size_t>(goodId)];
  if (engine::GameObject* g = nowGood.Get()) g->SetActive(true);
}

void ForkliftBox::SetCenterOfMass() {
  engine::Rigidbody* body = Rigid();
  if (!specialCom || !body) return;
  // The body expects the point in local space, while specialCom gives a world position.
  body->SetCenterOfMass(transform()->InverseTransformPoint(specialCom->position()));
}

bool ForkliftBox::InErrorEulerAngles() const {
  // Measures the lean from vertical in any direction: at the default 80 a box on its side (90)
  // counts as tipped and one leaning 45 does not.
  return engine::Vector3::Angle(transform()->up(), engine::Vector3::Up()) > minErrorAngle;
}

// Clears pitch and roll but keeps the heading.
void ForkliftBox::resetItem() { transform()->SetEulerAngles({0, transform()->eulerAngles().y, 0}); }

void ForkliftBox::forkliftGetBox() {
  // Without random goods nothing has set nowGood yet, so the first model that is switched on is
  // taken.
  if (!nowGood)
    for (auto& g : goods)
      if (g && g->activeSelf()) {
        nowGood = g;
        break;
      }
  if (engine::GameObject* good = nowGood.Get()) {
    if (auto* kind = good->GetComponent<GoodsClasses>()) {
      // The source is copied below, so changes made to this box's material leave the shared one
      // alone.
      const auto& source = kind->item == GoodsClasses::items::item ? normalItemsMaterial : normalBoxMaterial;
      if (source) {
        // One copy shared by every part of the model.
        auto copy = engine::Material::Copy(*source);
        for (auto& part : kind->objs)
          if (part)
            if (auto* r = part->GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(copy);
      }
    }
    // Comes after the swap, so ChangeState meets the new materials; true takes in inactive parts
    // as well.
    for (auto* r : good->GetComponentsInChildren<engine::MeshRenderer>(true))
      ForkliftBoxMaterialList::ChangeState(r, false);
  }
  firstChangeMaterial = true;
}

void ForkliftBox::Start() {
  if (useRendomID) RandomColor();
  if (useRandomGoods) RandomGoods();
  SetCenterOfMass();
  NotificationCenter::DefaultCenter()->AddObserver(this, "forkliftGetBox");
}

void ForkliftBox::Update() {
  // The time must be unbroken: after 1.9 s tipped, a single upright frame or a lift by the forks
  // starts the count again from 0.
  if (!isOnForklift && InErrorEulerAngles())
    nowErrorDuration += engine::Time::deltaTime();
  else
    nowErrorDuration = 0;
  if (nowErrorDuration >= minErrorDuration) {
    resetItem();
    nowErrorDuration = 0;
  }
}

void ForkliftBox::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->layer() != kGroundLayer) return;
  UserVehicles* vehicles = UserVehicles::unSafeSington();
  engine::GameObject* car = vehicles ? vehicles->nowUserCar.Get() : nullptr;
  if (!car) return;
  const engine::Vector3 to = car->transform()->position() - transform()->position();
  // With both at the same point there is no direction to face, so the rotation stays.
  if (to.SqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(to));
}
