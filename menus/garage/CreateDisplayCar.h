#pragma once
// An authoring tool: strips a full vehicle down to a display copy for the garage's show models (components on the
// object, components on it and its children, and child objects by path).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class CreateDisplayCar : public engine::Behaviour {
  ENGINE_TYPE(CreateDisplayCar, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<std::string> components;
  std::vector<std::string> childComponents;
  std::vector<std::string> deletedObjectPaths;
  std::vector<engine::Ref<engine::Transform>> objlist;

  // The listed objects' paths below this object, each once.
  void GetObjectPath();
  void CreateDisplayObj();
};
