/*
 * Takes a snapshot of each root's tree into datas and later writes it back to the roots that carry
 * the same names. CacheTagsAndLayers has to run first, since applying looks up records in datas
 * and logs an error for a root without one.
 */
#include "tools/editor/TagsAndLayersFixer.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void TagsAndLayersFixer::Reflect(engine::TypeInfo& t) {
  t.Field("roots", &TagsAndLayersFixer::roots).Field("tags", &TagsAndLayersFixer::tags).Field("layers", &TagsAndLayersFixer::layers);
  t.Method("CacheTagsAndLayers", &TagsAndLayersFixer::CacheTagsAndLayers)
      .Method("UseCacheTagsAndLayers", static_cast<void (TagsAndLayersFixer::*)()>(&TagsAndLayersFixer::UseCacheTagsAndLayers));
}

void TagsAndLayersFixer::CacheTagsAndLayers() {
  // Clearing first makes a new snapshot replace the old one; empty root references get no record.
  datas.clear();
  for (const auto& root : roots)
    if (root) datas.emplace_back(root.Get(), true);
}

void TagsAndLayersFixer::UseCacheTagsAndLayers() {
  for (const auto& root : roots) {
    if (!root) continue;
    const std::string& name = root->gameObject()->name();
    // The first record with the name wins, so roots sharing a name all receive the first one's
    // values.
    auto it = std::find_if(datas.begin(), datas.end(), [&](const TagsAndLayersFixerData& d) { return d.name == name; });
    if (it == datas.end()) {
      engine::Log::Error("Can not find Data of " + name);
      continue;
    }
    it->UseCacheInfos(root.Get(), true);
  }
}

void TagsAndLayersFixer::UseCacheTagsAndLayers(engine::Transform* item, const TagsAndLayersFixerData& data) {
  if (item) item->gameObject()->SetTag(data.targetTagName);
}
