#pragma once
// Keeps the shared city scene "CraneCity" loaded: loaded additively once per run beside the play and garage scenes.
#include "engine/object/Component.h"

class CityScene : public engine::Behaviour {
  ENGINE_TYPE(CityScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("dontDestoy", &CityScene::dontDestoy); }

  // Loads "CraneCity" additively unless that was done in this run (or its root object is already there).
  static void CheckCityScene();

  void Start() override;

  bool dontDestoy = false;
  static inline bool hasLoadCity = false;
};
