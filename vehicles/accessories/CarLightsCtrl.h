#pragma once
// A lamp set on the button-style axes: indicators while steering with throttle, brake lamps while "Jump" is held,
// and a reversing beep once the body rolls backwards faster than 2 m/s.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class CarLightsCtrl : public engine::Behaviour {
  ENGINE_TYPE(CarLightsCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::GameObject>> breakLight;
  std::vector<engine::Ref<engine::GameObject>> rightLight;
  std::vector<engine::Ref<engine::GameObject>> leftLight;
  bool isBackPlaying = false;

  static void SetLightsOn(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);
  void PlayBackSound();
  void Update() override;
};
