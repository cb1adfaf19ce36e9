#pragma once
// Puts its object (and, by default, everything under it) on a layer named in the scene, when created or on its
// first frame. An unknown name changes nothing and says so.
#include <string>

#include "engine/object/Component.h"

class SetGameObjectLayer : public engine::Behaviour {
  ENGINE_TYPE(SetGameObjectLayer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string targetlayerName = "Ground";
  bool includeChildren = true;
  bool initInAwake = true;

  void Awake() override {
    if (initInAwake) SetToTargetLayer();
  }
  void Start() override {
    if (!initInAwake) SetToTargetLayer();
  }
  void SetToTargetLayer();
  void AuthoringSetUp();
};
