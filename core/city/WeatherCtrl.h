#pragma once
// Snow looks of a road level: the sky's exposure and the two snow effects.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"

class WeatherCtrl : public engine::Behaviour {
  ENGINE_TYPE(WeatherCtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void SetNormal();
  void SetSmallSnow();
  void SetBigSnow();

  std::shared_ptr<engine::Material> sky;
  engine::Ref<engine::GameObject> snow1;
  engine::Ref<engine::GameObject> snow2;
};
