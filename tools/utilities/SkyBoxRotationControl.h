#pragma once
// Turns a skybox ("_Rotation") at a steady speed of game time; each skybox it lets go of, and the one it holds
// when destroyed, gets its starting rotation back.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

class SkyBoxRotationControl : public engine::Behaviour {
  ENGINE_TYPE(SkyBoxRotationControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool detectRenderSettingSkybox = false;
  float speed = 0.5f;
  std::shared_ptr<engine::Material> skybox;
  float oldValue = -1;  // below 0: the starting rotation is not read yet
  float currentValue = 0;

  void Update() override;
  void OnDestroy() override;
  void ChangeSkyBox(const std::shared_ptr<engine::Material>& material);
  void UpdateSkypboxRotation();
};
