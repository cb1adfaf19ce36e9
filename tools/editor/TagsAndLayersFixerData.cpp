/*
 * Builds a tree of records from a transform tree and applies it to a tree of the same shape. The
 * constructors lead to CacheItemInfo for the object itself and then recurse into its children.
 * UseCacheInfos follows the same path in reverse, writing the tag and layer and pairing each child
 * record with a child by position.
 */
#include "tools/editor/TagsAndLayersFixerData.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsLayers.h"

TagsAndLayersFixerData::TagsAndLayersFixerData(engine::Transform* targetItem, bool requireChildDatas) {
  CheckAndCacheItemInfoChildItemInfos(targetItem, requireChildDatas);
}

TagsAndLayersFixerData::TagsAndLayersFixerData(engine::Transform* parent, int index, bool requireChildDatas) {
  if (!parent) return;
  // Stored before the range check, so a record whose index is refused still tells which child it
  // was meant for.
  childIndex = index;
  if (index < 0 || index >= parent->childCount()) {
    engine::Log::Error("Out Range Child Index " + std::to_string(index) + " of " + parent->gameObject()->name());
    return;
  }
  CheckAndCacheItemInfoChildItemInfos(parent->GetChild(index), requireChildDatas);
}

void TagsAndLayersFixerData::CheckAndCacheItemInfoChildItemInfos(engine::Transform* targetItem,
                                                                 bool requireChildDatas) {
  if (!targetItem) return;
  CacheItemInfo(targetItem);
  if (!requireChildDatas) return;
  // Each element is built by the parent-and-index constructor, which calls back here, so the
  // recursion reaches the leaves. The root's own record keeps childIndex -1.
  for (int i = 0; i < targetItem->childCount(); ++i) childs.emplace_back(targetItem, i, true);
}

void TagsAndLayersFixerData::CacheItemInfo(engine::Transform* targetItem) {
  engine::GameObject* g = targetItem->gameObject();
  name = g->name();
  item = targetItem;
  targetTagName = g->tag();
  oldLayerIndex = g->layer();
  targetLayerName = engine::PhysicsLayers::LayerToName(oldLayerIndex);
  if (targetLayerName.empty()) engine::Log::Error("Error Empty Layer Index of " + std::to_string(oldLayerIndex));
}

void TagsAndLayersFixerData::UseCacheInfos(engine::Transform* targetItem, bool requireChildUseCacheInfo) {
  if (!targetItem) return;
  item = targetItem;
  engine::GameObject* g = targetItem->gameObject();
  g->SetTag(targetTagName);
  // A negative result means the name is unknown now: the layer stays as it was, but the tag is
  // already set and the children are still visited.
  const int layer = engine::PhysicsLayers::NameToLayer(targetLayerName);
  if (layer < 0)
    engine::Log::Error("Unknow LayerName :" + targetLayerName);
  else
    g->SetLayer(layer);
  if (!requireChildUseCacheInfo) return;
  for (TagsAndLayersFixerData& child : childs) {
    // Children are matched by index and not by name, so reordering them after caching gives their
    // values to different objects. A missing child is logged and its siblings go on.
    if (child.childIndex < 0 || child.childIndex >= targetItem->childCount()) {
      engine::Log::Error(g->name() + " didn't contant with child Index " + std::to_string(child.childIndex));
      continue;
    }
    child.UseCacheInfos(targetItem->GetChild(child.childIndex), true);
  }
}

const TagsAndLayersFixerData* TagsAndLayersFixerData::GetDataByName(const std::vector<TagsAndLayersFixerData>& list,
                                                                    const std::string& name) {
  for (const auto& d : list)
    if (d.name == name) return &d;
  // A found pointer points into the caller's list and is valid until that list reallocates or
  // drops the element.
  return nullptr;
}
