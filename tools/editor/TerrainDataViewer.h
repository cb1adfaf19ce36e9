#pragma once
// Authoring read-out of a terrain's contents: tree templates and count, paint textures, the detail templates and
// textures, the tree prototypes in use. Without a terrain it writes an error and changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Terrain.h"

class TerrainDataViewer : public engine::Behaviour {
  ENGINE_TYPE(TerrainDataViewer, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // One tree instance in world units relative to the terrain.
  struct TerrainTree {
    ENGINE_RECORD(TerrainTree)
    static void Reflect(engine::TypeInfo& t);
    TerrainTree() = default;
    TerrainTree(const engine::TreeInstance& instance, const engine::Terrain& terrain);
    std::string name;
    engine::Vector3 position;
    float rotation = 0;
    std::shared_ptr<engine::Template> prefab;
    float widthScale = 1, heightScale = 1;
    int index = 0;
  };

  engine::Ref<engine::Terrain> terrain;
  std::vector<std::shared_ptr<engine::Template>> prefabs;
  std::vector<std::shared_ptr<engine::Texture>> terrainTextures;
  int treeCount = 0;
  std::vector<int> treeId;
  std::vector<std::shared_ptr<engine::Template>> detailObject;
  std::vector<std::shared_ptr<engine::Texture>> detailTexture;
  engine::Ref<engine::Transform> treeInstanceRoot;
  std::vector<int> createTreeId;

  void Reset();
  void FreshData();
};
