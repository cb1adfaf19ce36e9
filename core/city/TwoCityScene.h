#pragma once
// The parts of the city that can be switched on and off; kept across scene loads.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class TwoCityScene : public engine::Behaviour {
  ENGINE_TYPE(TwoCityScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Start() override { engine::KeepAcrossLoads(gameObject()); }
  void SetCity(bool main, bool sun, bool airportFar, bool airportNear, bool islandsOn, bool waterOn);
  // Keeps the city across loads, or destroys it.
  void SetDontDestroyOnLoad(bool keep);

  engine::Ref<engine::GameObject> mainCity;
  engine::Ref<engine::GameObject> sunCity;
  engine::Ref<engine::GameObject> AirPortFar;
  engine::Ref<engine::GameObject> AirPortNear;
  engine::Ref<engine::GameObject> islands;
  engine::Ref<engine::GameObject> water;
};
