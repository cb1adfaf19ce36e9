#pragma once
// The level's task layer: the progress counter and the guide arrow's target lists.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class InGameMission : public engine::Behaviour {
  ENGINE_TYPE(InGameMission, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int completeMissionNumber = 0;
  std::vector<engine::Ref<engine::Transform>> mainTarget;
  std::vector<engine::Ref<engine::Transform>> othertarget;
};
