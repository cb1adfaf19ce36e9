#pragma once
// Makes sure the shared city scene is loaded under the garage.
#include "core/city/CityScene.h"
#include "engine/object/Component.h"

class GarageMain : public engine::Behaviour {
  ENGINE_TYPE(GarageMain, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Start() override { CityScene::CheckCityScene(); }
};
