#pragma once
// Blinks the material of its object's mesh renderer: the colour property fades to nearly clear and back, over and
// over, until stopped; stopping restores the colour it had at start.
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Component.h"

class MatColorAnim : public engine::Behaviour {
  ENGINE_TYPE(MatColorAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string shaderColorName = "_TintColor";
  float time = 1;
  bool ignoreTimeScale = true;

  void Start() override;
  void StartMaterialAnimation();
  void StopMaterialAnimation();
  bool IsAnimating() const { return animating_; }

 private:
  void SaveColor();
  engine::Color saved_;
  bool saved = false;
  bool animating_ = false;
};
