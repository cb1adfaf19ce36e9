/*
 * Puts one transform in the place of another by copying its parent, sibling position and local
 * pose, with name and scale optional. Nothing is done when either transform is null.
 */
#include "tools/editor/SceneObjectPrefabReplace.h"

#include "engine/object/GameObject.h"

void SceneObjectPrefabReplace::Reflect(engine::TypeInfo& t) {
  t.Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab)
      .Field("prefabList", &SceneObjectPrefabReplace::prefabList)
      .Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName)
      .Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale);
}

void SceneObjectPrefabReplace::CopyTransformInfo(engine::Transform* source, engine::Transform* target,
                                                 bool usePrefabName, bool ignoreLocalScale) {
  if (!source || !target) return;
  if (!usePrefabName) target->gameObject()->SetName(source->gameObject()->name());
  // The parent comes first: the sibling index counts among that parent's children, and the local
  // values written afterwards are relative to it.
  target->SetParent(source->parent(), false);
  target->SetSiblingIndex(source->GetSiblingIndex());
  target->SetLocalPosition(source->localPosition());
  target->SetLocalRotation(source->localRotation());
  if (!ignoreLocalScale) target->SetLocalScale(source->localScale());
}
