#pragma once
// Two objects of the loading screen's animation, referenced for the scene's authoring; no behaviour.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class LoadingAnimate : public engine::Behaviour {
  ENGINE_TYPE(LoadingAnimate, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Field("loading", &LoadingAnimate::loading);
    t.Field("car", &LoadingAnimate::car);
  }

  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::GameObject> car;
};
