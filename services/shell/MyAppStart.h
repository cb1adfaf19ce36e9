#pragma once
// Starts the advert network by itself, without the wrapper (the SDK test scene).
#include <string>

#include "engine/object/Component.h"

class MyAppStart : public engine::Behaviour {
  ENGINE_TYPE(MyAppStart, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string appKey;  // the network's key for this application, authored on the scene
  bool setAdaptersDebug = false;

  void Start() override;
  void OnApplicationPause(bool paused) override;
};
