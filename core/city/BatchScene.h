#pragma once
// Combines its object's static children into static batches when it starts; optionally kept across loads.
#include "engine/object/Component.h"

class BatchScene : public engine::Behaviour {
  ENGINE_TYPE(BatchScene, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("dontDestoy", &BatchScene::dontDestoy); }

  void Start() override;

  bool dontDestoy = false;
};
