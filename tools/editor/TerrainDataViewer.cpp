/*
 * Copies a terrain's tree, layer and detail information into plain lists that can be read as
 * fields. Reset picks up the terrain on the same object, and FreshData then rebuilds the lists
 * from it, so they show the state at the last call. TerrainTree is a separate record that converts
 * one tree instance when constructed.
 */
#include "tools/editor/TerrainDataViewer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void TerrainDataViewer::TerrainTree::Reflect(engine::TypeInfo& t) {
  t.Field("name", &TerrainTree::name);
  t.Field("position", &TerrainTree::position);
  t.Field("rotation", &TerrainTree::rotation);
  t.Field("prefab", &TerrainTree::prefab);
  t.Field("widthScale", &TerrainTree::widthScale);
  t.Field("heightScale", &TerrainTree::heightScale);
  t.Field("index", &TerrainTree::index);
}

// The position is multiplied axis by axis with the terrain size: x 0.25 on a terrain 1000 wide
// becomes 250.
TerrainDataViewer::TerrainTree::TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain)
    : position(engine::Vector3::Scale(instance.position, terrain.size)),
      rotation(instance.rotation),
      widthScale(instance.widthScale),
      heightScale(instance.heightScale),
      index(instance.prototypeIndex) {
  // An index outside the prototype list leaves prefab null, and the name then starts with an empty
  // part, as in " --> 7".
  if (index >= 0 && static_cast<size_t>(index) < terrain.treePrototypes.size())
    prefab = terrain.treePrototypes[static_cast<size_t>(index)].prefab;
  name = (prefab ? prefab->name() : std::string()) + " --> " + std::to_string(index);
}

void TerrainDataViewer::Reflect(engine::TypeInfo& t) {
  t.Field("terrain", &TerrainDataViewer::terrain)
      .Field("prefabs", &TerrainDataViewer::prefabs)
      .Field("terrainTextures", &TerrainDataViewer::terrainTextures)
      .Field("treeCount", &TerrainDataViewer::treeCount)
      .Field("treeId", &TerrainDataViewer::treeId)
      .Field("detailObject", &TerrainDataViewer::detailObject)
      .Field("detailTexture", &TerrainDataViewer::detailTexture)
      .Field("treeInstanceRoot", &TerrainDataViewer::treeInstanceRoot)
      .Field("createTreeId", &TerrainDataViewer::createTreeId);
  // AuthoringSetUp is a second name for Reset, so calling either by name picks up the terrain.
  t.Method("Reset", &TerrainDataViewer::Reset)
      .Method("AuthoringSetUp", &TerrainDataViewer::Reset)
      .Method("FreshData", &TerrainDataViewer::FreshData);
}

void TerrainDataViewer::Reset() { terrain = GetComponent<engine::Terrain>(); }

void TerrainDataViewer::FreshData() {
  if (!terrain) {
    engine::Log::Error("TerrainDataViewer: no terrain", gameObject()->name());
    return;
  }
  prefabs.clear();
  // Null templates are kept, so positions here match treePrototypes and an id in treeId can be
  // used to look up its entry in prefabs.
  for (const auto& p : terrain->treePrototypes) prefabs.push_back(p.prefab);
  treeCount = static_cast<int>(terrain->treeInstances.size());
  terrainTextures.clear();
  for (const auto& l : terrain->terrainLayers) terrainTextures.push_back(l.diffuseTexture);
  detailObject.clear();
  detailTexture.clear();
  for (const auto& d : terrain->detailPrototypes) {
    // Nulls and repeats are dropped here, so unlike prefabs, positions in the two detail lists
    // don't match detailPrototypes.
    if (d.prototype && std::find(detailObject.begin(), detailObject.end(), d.prototype) == detailObject.end())
      detailObject.push_back(d.prototype);
    if (d.prototypeTexture &&
        std::find(detailTexture.begin(), detailTexture.end(), d.prototypeTexture) == detailTexture.end())
      detailTexture.push_back(d.prototypeTexture);
  }
  // Collects each prototype index once and sorts the result: instances with 2, 0, 2, 1 give 0, 1,
  // 2. Prototypes without an instance don't appear.
  treeId.clear();
  for (const auto& i : terrain->treeInstances)
    if (std::find(treeId.begin(), treeId.end(), i.prototypeIndex) == treeId.end()) treeId.push_back(i.prototypeIndex);
  std::sort(treeId.begin(), treeId.end());
}
