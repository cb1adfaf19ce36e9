#pragma once
// A towed truck body: starts under its truck at the saved pose, goes free into the scene half a second later, and
// carries the lamps that the towing vehicle switches in step with its own.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Trailer : public engine::Behaviour {
  ENGINE_TYPE(Trailer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> center;  // its local position is the body's centre of mass
  engine::Vector3 pos;                    // the saved local position
  engine::Vector3 angle;                  // the saved local angles
  engine::Ref<engine::GameObject> leftBackLight;
  engine::Ref<engine::GameObject> rightBackLight;
  engine::Ref<engine::GameObject> backRunLight;
  engine::Ref<engine::GameObject> breakLight;

  void Awake() override;
  void Init();
  void SetLeftBackLight(bool on) { SetLamp(leftBackLight, on); }
  void SetRightBackLight(bool on) { SetLamp(rightBackLight, on); }
  void SetBackRunLight(bool on) { SetLamp(backRunLight, on); }
  void SetBreakLight(bool on) { SetLamp(breakLight, on); }
  // Authoring: keep the current pose, find the lamps by name.
  void SaveData();
  void SearchLightObject();
  void Connect() {}

 private:
  static void SetLamp(const engine::Ref<engine::GameObject>& lamp, bool on) {
    if (engine::GameObject* g = lamp.Get()) g->SetActive(on);
  }
};
