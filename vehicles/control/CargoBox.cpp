/*
 * Tracks whether a cargo hangs on the hook and shows its teaching object when the StartAnim
 * notification arrives. SetNotAlone marks it as taken and hides that object; Reset releases it and
 * makes its limit triggers ready again.
 */
#include "vehicles/control/CargoBox.h"

#include "core/hub/NotificationCenter.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "vehicles/control/UserVehicles.h"

void CargoBox::Reflect(engine::TypeInfo& t) {
  t.Field("isAlone", &CargoBox::isAlone);
  t.Field("positionOffset", &CargoBox::positionOffset);
  t.Field("cargoSize", &CargoBox::cargoSize);
  t.Field("triggerCombos", &CargoBox::triggerCombos);
  t.Field("isSmallCar", &CargoBox::isSmallCar);
  t.Field("isCargoBox", &CargoBox::isCargoBox);
  t.Field("name", &CargoBox::cargoName);
  t.Field("teachAnimObj", &CargoBox::teachAnimObj);
  t.Method("StartAnim", &CargoBox::StartAnim);
  t.Method("SetNotAlone", &CargoBox::SetNotAlone);
  t.Method("Reset", &CargoBox::Reset);
  t.Method("DestroyRigi", &CargoBox::DestroyRigi);
}

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  // Acts only on a real change, so repeated calls do not toggle the object again.
  if (engine::GameObject* o = g.Get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void CargoBox::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "StartAnim");
  Show(teachAnimObj, false);
  // Only the two liftable kinds join the shared list; a cargo with neither flag set stays out of
  // it.
  if (isCargoBox || isSmallCar) UserVehicles::GetSington()->cargoBoxs.emplace_back(this);
}

void CargoBox::StartAnim() { Show(teachAnimObj, true); }

void CargoBox::SetNotAlone() {
  isAlone = false;
  Show(teachAnimObj, false);
}

void CargoBox::Reset() {
  transform()->SetParent(nullptr, true);
  // The body stays for 2 s so the released cargo can drop and settle before physics lets go of it.
  Invoke("DestroyRigi", 2);
  isAlone = true;
  if (CraneLimitTriggerCombos* combos = triggerCombos.Get()) combos->ResetTrigger();
}

void CargoBox::DestroyRigi() {
  if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) engine::Destroy(body);
}
