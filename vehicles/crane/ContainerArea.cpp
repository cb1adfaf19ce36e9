/*
 * Tracks whether one cargo spot is taken and tells others when it fills. On start it may swap its
 * placeholder for goods and schedule the handing of a centring target to the hook sensors. SetFull
 * records the cargo, hides the view object and sends the messages; Reset clears the record and
 * shows the view again, in crane mode alone.
 */
#include "vehicles/crane/ContainerArea.h"

#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/crane/HookSensors.h"

void ContainerArea::Reflect(engine::TypeInfo& t) {
  t.Field("container", &ContainerArea::container);
  t.Field("goodsPrefab", &ContainerArea::goodsPrefab);
  t.Field("autoAdd", &ContainerArea::autoAdd);
  t.Field("isEmpty", &ContainerArea::isEmpty);
  t.Field("targetDisc", &ContainerArea::targetDisc);
  t.Field("currentCargoBox", &ContainerArea::currentCargoBox);
  t.Field("view", &ContainerArea::view);
  t.Field("sendMassage", &ContainerArea::sendMassage);
  t.Field("usePreAdjust", &ContainerArea::usePreAdjust);
  t.Field("adjustTrigger", &ContainerArea::adjustTrigger);
  t.Field("isCraneMode", &ContainerArea::isCraneMode);
  t.Method("Reset", &ContainerArea::Reset);
  t.Method("ReplaceGoods", &ContainerArea::ReplaceGoods);
  t.Method("DoPreAdjust", &ContainerArea::DoPreAdjust);
}

namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.Get(); o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void ContainerArea::Start() {
  if (autoAdd) ReplaceGoods();
  if (usePreAdjust) Invoke("DoPreAdjust", 2);
  // Start overwrites any authored value of this flag; SetFull and Reset depend on the result.
  isCraneMode = ModeInfo::GetSington()->nowModeType() == ModeDataDataKeys::Mode_StoryLine;
}

void ContainerArea::SetFull(CargoBox* target) {
  // The state is complete before the messages go out, so a receiver that looks back at this zone
  // already finds it filled.
  isEmpty = false;
  currentCargoBox = engine::Ref<CargoBox>(target);
  Show(view, false);
  if (sendMassage) gameObject()->SendMessageUpwards("ContainOK", {}, engine::SendMessageOptions::RequireReceiver);
  if (isCraneMode) NotificationCenter::DefaultCenter()->PostNotification(this, "FreshAreaContainArea");
}

void ContainerArea::Reset() {
  // Outside the crane story line a filled zone stays filled.
  if (!isCraneMode) return;
  currentCargoBox = nullptr;
  isEmpty = true;
  Show(view, true);
}

void ContainerArea::ReplaceGoods() {
  engine::GameObject* placeholder = container.Get();
  if (!placeholder) return;
  // The hidden placeholder still supplies the position and rotation for the copy. Nothing
  // remembers the copy, so a second call would add another.
  placeholder->SetActive(false);
  if (goodsPrefab)
    engine::Instantiate(goodsPrefab, placeholder->transform()->position(), placeholder->transform()->rotation());
}

void ContainerArea::DoPreAdjust() {
  // Each link from vehicle set to hook is tested, so without a current vehicle, a hook or sensors
  // the call does nothing.
  UserVehicles* set = UserVehicles::unSafeSington();
  engine::GameObject* vehicle = set ? set->nowUserCar.Get() : nullptr;
  DiscControl* hook = vehicle ? vehicle->GetComponentInChildren<DiscControl>(true) : nullptr;
  HookSensors* sensors = HookSensors::Current();
  if (hook && sensors && hook->parkCenterTrigger)
    sensors->SetCenterTarget(hook->parkCenterTrigger.Get(), adjustTrigger.Get());
}
