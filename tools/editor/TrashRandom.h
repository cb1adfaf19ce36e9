#pragma once
// Authoring tool: one variant among the object's children: turned on in place under a factory, otherwise copied to
// the top of the scene. Without a parent it writes an error and changes nothing.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class TrashRandom : public engine::Behaviour {
  ENGINE_TYPE(TrashRandom, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  int randomIndex = 0;
  std::vector<engine::Ref<engine::GameObject>> trashTypes;
  void AddTrashTypes();
  void SetTrashType(int targetIndex);
};
