#pragma once
// Authoring tool: caches the tags and layer names of its roots' trees and applies them again later by name.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "tools/editor/TagsAndLayersFixerData.h"

class TagsAndLayersFixer : public engine::Behaviour {
  ENGINE_TYPE(TagsAndLayersFixer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<engine::Transform>> roots;
  std::vector<std::string> tags, layers;
  std::vector<TagsAndLayersFixerData> datas;
  void CacheTagsAndLayers();
  void UseCacheTagsAndLayers();
  static void UseCacheTagsAndLayers(engine::Transform* item, const TagsAndLayersFixerData& data);
};
