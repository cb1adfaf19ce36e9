#pragma once
// A debug overlay to try the three snow effects one at a time.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class Snow : public engine::Behaviour {
  ENGINE_TYPE(Snow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void Start() override { ShowOnly(nullptr); }
  void OnGUI() override;

  engine::Ref<engine::GameObject> Blizzard;
  engine::Ref<engine::GameObject> FastSnow;
  engine::Ref<engine::GameObject> FluffySnow;

 private:
  void ShowOnly(engine::GameObject* effect);
};
