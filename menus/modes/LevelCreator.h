#pragma once
// Authoring aid: thins a level's candidate mission objects out to `number` of them and one final object, and puts
// the start point above one of the discarded candidates.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class LevelCreator : public engine::Behaviour {
  ENGINE_TYPE(LevelCreator, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::GameObject>> missionlist;
  std::vector<engine::Ref<engine::GameObject>> finallist;
  engine::Ref<engine::Transform> startpoint;
  int number = 4;

  void CreartLevel();
};
