/*
 * Moves cargo between the hook and the drop zones. A sensor report enters through ParkOK_Load or
 * ParkOK_UnLoad, which reparents the cargo, updates currentCargo, and then refreshes the shadow
 * and the sensors. currentCargo is the shared state: it decides which sensor is enabled, which
 * shadow shows and whether Update turns the pivot. Changes to it must therefore be followed by
 * FreshDiscShadow and SetSensor, as neither is run by Update.
 */
#include "vehicles/crane/DiscControl.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "engine/sound/AudioManager.h"
#include "vehicles/crane/ContainerArea.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/HookSensors.h"

using engine::GameObject;
using engine::Vector3;

void DiscControl::Reflect(engine::TypeInfo& t) {
  t.Field("crane", &DiscControl::crane);
  t.Field("cargoRotationAdjustRoot", &DiscControl::cargoRotationAdjustRoot);
  t.Field("cargoConnectRoot", &DiscControl::cargoConnectRoot);
  t.Field("cargoAreaTrigger", &DiscControl::cargoAreaTrigger);
  t.Field("moveMaxSpeed", &DiscControl::moveMaxSpeed);
  t.Field("getCargo", &DiscControl::getCargo);
  t.Field("discGameobject", &DiscControl::discGameobject);
  t.Field("minDistance", &DiscControl::minDistance);
  t.Field("stopRotation", &DiscControl::stopRotation);
  t.Field("triggerCombos", &DiscControl::triggerCombos);
  t.Field("parkCenterTrigger", &DiscControl::parkCenterTrigger);
  t.Field("adjustRotationDuration", &DiscControl::adjustRotationDuration);
  t.Field("adjustRotaitonMaxSpeed", &DiscControl::adjustRotaitonMaxSpeed);
  t.Field("discShadowRoot", &DiscControl::discShadowRoot);
  t.Field("discShadow", &DiscControl::discShadow);
  t.Field("discShadowCargo", &DiscControl::discShadowCargo);
  t.Field("BoxShadow", &DiscControl::BoxShadow);
  t.Field("discShadowCargolengthRate", &DiscControl::discShadowCargolengthRate);
  t.Field("currentCargo", &DiscControl::currentCargo);
  t.Field("parkArea_Load", &DiscControl::parkArea_Load);
  t.Field("parkArea_UnLoad", &DiscControl::parkArea_UnLoad);
  t.Method("ParkOK_Load", &DiscControl::ParkOK_Load);
  t.Method("ParkOK_UnLoad", &DiscControl::ParkOK_UnLoad);
  t.Method("ForceUnLoad", &DiscControl::ForceUnLoad);
  t.Method("FreshDiscShadow", &DiscControl::FreshDiscShadow);
  t.Method("SetSensor", &DiscControl::SetSensor);
  t.Method("ClearAllTriggerCombos", &DiscControl::ClearAllTriggerCombos);
}

namespace {
void RequestReset(const engine::Ref<engine::Behaviour>& area) {
  if (HookSensors* s = HookSensors::Current(); s && area) s->RequestReset(area.Get());
}
void ClearCenterHits(const engine::Ref<engine::Behaviour>& area) {
  if (HookSensors* s = HookSensors::Current(); s && area) s->ClearCenterHits(area.Get());
}
}  // namespace

// Null, or an object that is neither a GameObject nor a component, gives null, and both park
// handlers treat that as a refused report.
GameObject* DiscControl::ObjectOf(engine::Object* target) {
  if (auto* g = dynamic_cast<GameObject*>(target)) return g;
  if (auto* c = dynamic_cast<engine::Component*>(target)) return c->gameObject();
  return nullptr;
}

void DiscControl::Awake() { SetSensor(); }

void DiscControl::ParkOK_Load(engine::Object* target) {
  engine::Log::Info("--------------ParkOK_Load--");
  engine::AudioManager::PlaySound("BodyConnect");
  GameObject* object = ObjectOf(target);
  // The sensor may report a child of the cargo, so the box is searched for up the parent chain. If
  // there is none, nothing changes beyond the log and the sound.
  CargoBox* cargo = object ? object->GetComponentInParent<CargoBox>(true) : nullptr;
  if (!cargo) return;
  // Lifting a cargo out of a zone empties the zone again.
  if (ContainerArea* zone = object->GetComponentInParent<ContainerArea>(true)) {
    RequestReset(parkArea_UnLoad);
    zone->Reset();
  }
  currentCargo = engine::Ref<CargoBox>(cargo);
  if (CraneLimitTriggerCombos* group = cargo->triggerCombos.Get()) group->ResetTrigger();
  // This must follow the zone lookup above: a parked cargo hangs below its zone's container, and
  // once DoAttact reparents it to the hook that parent chain is gone.
  DoAttact();
  RequestReset(parkArea_Load);
  FreshDiscShadow();
  SetSensor();
}

void DiscControl::DoAttact() {
  CargoBox* cargo = currentCargo.Get();
  if (!cargo) return;
  cargo->SetNotAlone();
  // The pivot takes over the cargo's rotation before the cargo is parented, so turning in Update
  // starts from the cargo's own direction and not from one left by an earlier load.
  if (engine::Transform* pivot = cargoRotationAdjustRoot.Get()) pivot->SetRotation(cargo->transform()->rotation());
  cargo->transform()->SetParent(cargoConnectRoot.Get(), true);
  cargo->transform()->SetLocalPosition(cargo->positionOffset);
}

void DiscControl::ParkOK_UnLoad(engine::Object* target) {
  engine::Log::Info("--------------ParkOK_UnLoad");
  engine::AudioManager::PlaySound("BodyConnect");
  GameObject* object = ObjectOf(target);
  ContainerArea* zone = object ? object->GetComponentInParent<ContainerArea>(true) : nullptr;
  CargoBox* cargo = currentCargo.Get();
  // A missing zone, an occupied zone or an empty hook refuses the report, and whatever hangs on
  // the hook stays there.
  if (!zone || !zone->isEmpty || !cargo) return;
  // DoUnAttact detaches the cargo but leaves currentCargo set; the local pointer carries it on
  // into the zone.
  DoUnAttact();
  zone->SetFull(cargo);
  cargo->transform()->SetParent(zone->container ? zone->container->transform() : nullptr, true);
  // Zero offset and identity rotation line the cargo up with its new parent, removing what is left
  // of the hook's swing or misalignment.
  cargo->transform()->SetLocalPosition(Vector3::Zero());
  cargo->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // Cleared before the refresh calls below, because both read currentCargo to decide what to show
  // and which sensor to enable.
  currentCargo = nullptr;
  RequestReset(parkArea_UnLoad);
  ClearCenterHits(parkArea_Load);
  ClearCenterHits(parkArea_UnLoad);
  FreshDiscShadow();
  SetSensor();
}

// Shared by both ways of unloading. It leaves currentCargo alone, so each caller has to clear it
// afterwards.
void DiscControl::DoUnAttact() {
  CargoBox* cargo = currentCargo.Get();
  if (!cargo) return;
  cargo->Reset();
  cargo->transform()->SetParent(nullptr, true);
}

// Releases the cargo wherever the hook is, with no zone involved: the cargo ends up without a
// parent and no ContainerArea is marked full.
void DiscControl::ForceUnLoad() {
  engine::AudioManager::PlaySound("BodyConnect");
  CargoBox* cargo = currentCargo.Get();
  if (!cargo) {
    engine::Log::Error("ForceUnLoad: no cargo on the hook " + name(), name());
    return;
  }
  DoUnAttact();
  // It drops; the removal its Reset scheduled takes this body away again 2 s later.
  if (!cargo->GetComponent<engine::Rigidbody>()) cargo->gameObject()->AddComponent<engine::Rigidbody>();
  currentCargo = nullptr;
  RequestReset(parkArea_UnLoad);
  ClearCenterHits(parkArea_Load);
  FreshDiscShadow();
  SetSensor();
}

void DiscControl::SetShadowObjectActive(GameObject* object, bool activeFlag) {
  if (object && object->activeSelf() != activeFlag) object->SetActive(activeFlag);
}

void DiscControl::SetShadowObjectActive(engine::Component* component, bool activeFlag) {
  if (component) SetShadowObjectActive(component->gameObject(), activeFlag);
}

// Picks one of three shadows: the bare hook's when nothing hangs, BoxShadow for cargo named "Box",
// and the length-scaled cargo shadow for other cargo. With the crane missing or not open, the
// whole shadow root is switched off and the individual shadows keep their state.
void DiscControl::FreshDiscShadow() {
  const CraneControl* owner = crane.Get();
  if (!owner || !owner->inOpenState) {
    SetShadowObjectActive(discShadowRoot.Get(), false);
    return;
  }
  SetShadowObjectActive(discShadowRoot.Get(), true);
  CargoBox* cargo = currentCargo.Get();
  if (!cargo) {
    SetShadowObjectActive(discShadow.Get(), true);
    SetShadowObjectActive(discShadowCargo.Get(), false);
    SetShadowObjectActive(BoxShadow.Get(), false);
    return;
  }
  SetShadowObjectActive(discShadow.Get(), false);
  if (cargo->cargoName == "Box") {
    SetShadowObjectActive(BoxShadow.Get(), true);
    SetShadowObjectActive(discShadowCargo.Get(), false);
  } else {
    // The projector's size follows the cargo: a length of 6 at the default rate of 0.5 gives 3.
    if (engine::Projector* shadow = discShadowCargo.Get())
      shadow->orthographicSize = cargo->length() * discShadowCargolengthRate;
    SetShadowObjectActive(discShadowCargo.Get(), true);
    SetShadowObjectActive(BoxShadow.Get(), false);
  }
}

// Enables the load sensor for an empty hook and the unload sensor for a loaded one, never both.
// This sets the components' enabled flags, while SetSensorState switches the objects they sit on.
void DiscControl::SetSensor() {
  const bool empty = !currentCargo;
  if (engine::Behaviour* load = parkArea_Load.Get()) load->SetEnabled(empty);
  if (engine::Behaviour* unload = parkArea_UnLoad.Get()) unload->SetEnabled(!empty);
}

void DiscControl::SetSensorState() {
  const CraneControl* owner = crane.Get();
  // The sensors' objects are active only while the crane is controlled, open and outside a
  // sequence, so parking is not sensed while it folds or unfolds.
  const bool live = owner && owner->canControl && owner->inOpenState && !owner->inSequenceAtion;
  SetShadowObjectActive(parkArea_Load.Get(), live);
  SetShadowObjectActive(parkArea_UnLoad.Get(), live);
}

void DiscControl::ClearAllTriggerCombos() {
  for (const auto& group : triggerCombos)
    if (CraneLimitTriggerCombos* g = group.Get()) g->ClearTriggerColliderList();
}

Vector3 DiscControl::GetEulerAngles() const {
  const Vector3 e = transform()->localEulerAngles();
  // Maps an angle into the range from -180 up to but not including 180: 350 becomes 530, repeats
  // to 170 and ends as -10, while 180 becomes -180.
  auto fold = [](float a) { return engine::Mathf::Repeat(a + 180, 360) - 180; };
  return {fold(e.x), fold(e.y), fold(e.z)};
}

void DiscControl::Update() {
  engine::Transform* pivot = cargoRotationAdjustRoot.Get();
  if (pivot) nowEuler = pivot->eulerAngles();
  engine::Transform* over = nullptr;
  if (HookSensors* s = HookSensors::Current(); s && parkCenterTrigger) over = s->CenterTarget(parkCenterTrigger.Get());
  if (currentCargo && over && pivot) {
    // The target may leave the 0 to 360 range on purpose. From 350 to a wanted 10 the difference
    // is 340, so the target becomes 370 and the pivot turns 20 degrees forward; from 10 to 350 it
    // becomes -10.
    float wanted = over->eulerAngles().y;
    // The short way round.
    if (wanted - nowEuler.y > 180)
      wanted -= 360;
    else if (nowEuler.y - wanted > 180)
      wanted += 360;
    targetEuler = wanted;
    // adjustRotaitonVelocity carries the turning speed from one frame to the next, so it has to be
    // a member and not a local. Only the yaw is damped; x and z are written back as read.
    const float yaw = engine::Mathf::SmoothDamp(nowEuler.y, targetEuler, adjustRotaitonVelocity, adjustRotationDuration,
                                                adjustRotaitonMaxSpeed, engine::Time::deltaTime());
    pivot->SetEulerAngles({nowEuler.x, yaw, nowEuler.z});
    stopRotation = false;
  } else {
    stopRotation = true;
  }
  SetSensorState();
}
