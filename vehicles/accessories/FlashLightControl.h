#pragma once
// A sequencer over a group of lamps: every `stateInterval` seconds of real time it steps its pattern, the two halves
// alternating, a random half, or a run of lamps chasing round the group.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "vehicles/accessories/FlashLight.h"

class FlashLightControl : public engine::Behaviour {
  ENGINE_TYPE(FlashLightControl, engine::Behaviour)
 public:
  enum class LightState { Normal = 0, Random = 1, RuningHorseLamp = 2 };
  ENGINE_NESTED_ENUM(LightState, Normal, Random, RuningHorseLamp)
  static void Reflect(engine::TypeInfo& t);

  LightState lightState = LightState::Normal;
  engine::Ref<engine::Transform> lightsParent;
  std::vector<engine::Ref<FlashLight>> lightItems;
  int nowIndex = 0;
  int horseLampCount = 0;
  float stateInterval = 2;
  float stateTimeLeft = 0;

  void GetItems();
  void ChangeState();
  void FreshState();
  void FreshNormalState();
  void FreshRandomState();
  void FreshHorseLampState();
  static void SetLightState(FlashLight* item, bool on);
  void ToggleAllLight(bool on);

  void Start() override { ChangeState(); }
  void Update() override;
};
