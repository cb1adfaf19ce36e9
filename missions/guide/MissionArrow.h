#pragma once
// The 3-D arrow above the player's vehicle that points at the level's nearest target; green for main targets, red
// for side targets. Hidden when the target is nearer than 20 m or farther than 5000 m (horizontally).
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"

class MissionArrow : public engine::Behaviour {
  ENGINE_TYPE(MissionArrow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> lookTarget;
  engine::Vector3 angleOffset;
  float value1 = 15;
  float value2 = 20;
  bool show = true;
  std::shared_ptr<engine::Material> arrowMat;

  void ChangeColor(const engine::Color& color);
  void LateUpdate() override;
};
