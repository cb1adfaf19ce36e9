#pragma once
// Blinks the material of its object's mesh renderer: the colour property fades to nearly clear and back, over and
// over, until stopped; stopping restores the colour it had on the first frame. Start and stop may come before the
// first frame (from a trigger): the material and its colour are then taken at once.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

class MatColorAnim : public engine::Behaviour {
  ENGINE_TYPE(MatColorAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::shared_ptr<engine::Material> material;
  engine::Color tempColor{0, 0, 0, 0};
  float time = 1;
  bool ignoreTimeScale = true;
  bool autoPlay = false;
  std::string shaderColorName = "_TintColor";

  void Start() override;
  void StartMaterialAnimation();
  void StopMaterialAnimation();
  bool IsAnimating() const { return animating_; }

 private:
  // Takes the renderer's own material and its colour, once.
  bool TakeMaterial();
  bool taken_ = false;
  bool animating_ = false;
};
