#pragma once
// One object's cached tag and layer name (layers are applied again by name, their numbers looked up anew), with
// one record per child when asked for. Not stored with the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class TagsAndLayersFixerData {
 public:
  TagsAndLayersFixerData() = default;
  TagsAndLayersFixerData(engine::Transform* targetItem, bool requireChildDatas);
  // A child record: the child at `childIndex` of `parent`.
  TagsAndLayersFixerData(engine::Transform* parent, int childIndex, bool requireChildDatas);

  void UseCacheInfos(engine::Transform* targetItem, bool requireChildUseCacheInfo);
  static const TagsAndLayersFixerData* GetDataByName(const std::vector<TagsAndLayersFixerData>& list,
                                                     const std::string& name);

  std::string name;
  engine::Ref<engine::Transform> item;
  int childIndex = -1;
  std::string targetTagName;
  std::string targetLayerName;
  int oldLayerIndex = 0;
  std::vector<TagsAndLayersFixerData> childs;

 private:
  void CacheItemInfo(engine::Transform* targetItem);
  void CheckAndCacheItemInfoChildItemInfos(engine::Transform* targetItem, bool requireChildDatas);
};
