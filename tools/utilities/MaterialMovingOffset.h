#pragma once
// Scrolls a material's texture offset at a constant speed while enabled (belts, flowing water). The material is
// the shared asset, so every object that uses it scrolls; disabling puts the first offset back.
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

class MaterialMovingOffset : public engine::Behaviour {
  ENGINE_TYPE(MaterialMovingOffset, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::Material> targetMaterial;
  std::string offsetPropertyName = "_MainTex";
  engine::Vector2 moveSpeed;
  engine::Vector2 nowOffset;
  engine::Vector2 oldOffset;

  void OnEnable() override { Init(); }
  void OnDisable() override;
  void Update() override { StepMove(); }
  void StepMove();
  void MoveOffset(engine::Vector2 delta);

 private:
  void Init();
  bool inited = false;
};
