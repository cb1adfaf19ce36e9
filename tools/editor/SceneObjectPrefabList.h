#pragma once
// Authoring tool: a list of object templates found by name.
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/scene/Template.h"

class SceneObjectPrefabList : public engine::Behaviour {
  ENGINE_TYPE(SceneObjectPrefabList, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::Template>> prefabs;
  // Empty entries out, sorted by name; neighbours of one name are reported.
  void SortPrefabList();
  // The last entry of that name, or none.
  std::shared_ptr<engine::Template> GetPrefab(const std::string& name) const;
};
