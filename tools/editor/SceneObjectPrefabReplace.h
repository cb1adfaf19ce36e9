#pragma once
// Authoring tool: what a template replacement needs; the copy of a transform's place and pose is its one operation.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/scene/Template.h"
#include "tools/editor/SceneObjectPrefabList.h"

class SceneObjectPrefabReplace : public engine::Behaviour {
  ENGINE_TYPE(SceneObjectPrefabReplace, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::shared_ptr<engine::Template> targetPrefab;
  engine::Ref<SceneObjectPrefabList> prefabList;
  bool usePrefabName = false;
  bool ignoreLocalScale = false;
  // Target takes source's name (unless usePrefabName), parent, place among siblings, local position, rotation and,
  // unless ignoreLocalScale, its local scale.
  static void CopyTransformInfo(engine::Transform* source, engine::Transform* target, bool usePrefabName,
                                bool ignoreLocalScale);
};
