/*
 * Steps a lighting pattern over a list of lamps on a countdown. Update runs the countdown down and
 * calls ChangeState when it is spent; ChangeState restarts it, advances `nowIndex` round the list
 * and has FreshState pick the pattern routine for `lightState`. The routines share `nowIndex` and
 * `lightItems` and write to the lamps through SetLightState. GetItems fills the list from the
 * children of `lightsParent`, and ToggleAllLight sets the whole list at once until the next step
 * overwrites it.
 */
#include "vehicles/accessories/FlashLightControl.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

void FlashLightControl::Reflect(engine::TypeInfo& t) {
  t.Field("lightState", &FlashLightControl::lightState);
  t.Field("lightsParent", &FlashLightControl::lightsParent);
  t.Field("lightItems", &FlashLightControl::lightItems);
  t.Field("nowIndex", &FlashLightControl::nowIndex);
  t.Field("horseLampCount", &FlashLightControl::horseLampCount);
  t.Field("stateInterval", &FlashLightControl::stateInterval);
  t.Field("stateTimeLeft", &FlashLightControl::stateTimeLeft);
  t.Method("GetItems", &FlashLightControl::GetItems);
  t.Method("ChangeState", &FlashLightControl::ChangeState);
}

// Clears the list before checking the parent, so a call without a parent leaves no lamps.
void FlashLightControl::GetItems() {
  lightItems.clear();
  if (!lightsParent) return;
  for (auto* item : lightsParent->gameObject()->GetComponentsInChildren<FlashLight>(true))
    lightItems.emplace_back(item);
}

void FlashLightControl::Update() {
  if (stateTimeLeft <= 0)
    ChangeState();
  else
    stateTimeLeft -= engine::Time::unscaledDeltaTime();  // the lamps run on while the game is paused
}

void FlashLightControl::ChangeState() {
  // Restarted before the empty check, so a group with no lamps waits out the interval again. The
  // early return also keeps the modulo below from dividing by zero.
  stateTimeLeft = stateInterval;
  if (lightItems.empty()) return;
  nowIndex = (nowIndex + 1) % static_cast<int>(lightItems.size());
  FreshState();
}

void FlashLightControl::FreshState() {
  switch (lightState) {
    case LightState::Normal: FreshNormalState(); break;
    case LightState::Random: FreshRandomState(); break;
    case LightState::RuningHorseLamp: FreshHorseLampState(); break;
  }
}

void FlashLightControl::FreshNormalState() {
  // Lights the lamps whose index has the same parity as `nowIndex`: at 3, lamps 1, 3 and 5 are on
  // and 0, 2 and 4 off.
  for (size_t i = 0; i < lightItems.size(); ++i)
    SetLightState(lightItems[i].Get(), static_cast<int>(i) % 2 == nowIndex % 2);
}

void FlashLightControl::FreshRandomState() {
  for (auto& item : lightItems) SetLightState(item.Get(), engine::Random::value() <= 0.5f);
}

void FlashLightControl::FreshHorseLampState() {
  const int count = static_cast<int>(lightItems.size());
  if (horseLampCount < 1)
    horseLampCount = 1;
  else if (horseLampCount > count)
    horseLampCount = count - 1;
  // With 5 lamps, `nowIndex` 4 and a run of 2, lamp 4 is on (4 < 6), lamp 0 is on by the wrap (0 +
  // 5 < 6) and lamp 1 is off (1 + 5 is not below 6).
  for (int i = 0; i < count; ++i) {
    // The run starts at `nowIndex` and wraps past the last lamp to the first.
    const bool on = i >= nowIndex ? i < nowIndex + horseLampCount : i + count < nowIndex + horseLampCount;
    SetLightState(lightItems[static_cast<size_t>(i)].Get(), on);
  }
}

void FlashLightControl::SetLightState(FlashLight* item, bool on) {
  if (item) item->SetLightState(on);
}

void FlashLightControl::ToggleAllLight(bool on) {
  for (auto& item : lightItems) SetLightState(item.Get(), on);
}
