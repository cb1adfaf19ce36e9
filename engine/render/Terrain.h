#pragma once
// A terrain's data as authoring tools read it: its size, a square heightmap of 0..1 heights, the tree and detail
// prototypes, the tree instances and the paint layers. Nothing draws it or collides with it.
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace engine {

struct TreePrototype {
  ENGINE_RECORD(TreePrototype)
  static void Reflect(TypeInfo& t) { t.Field("prefab", &TreePrototype::prefab); }
  std::shared_ptr<Template> prefab;
};

struct TreeInstance {
  ENGINE_RECORD(TreeInstance)
  static void Reflect(TypeInfo& t) {
    t.Field("position", &TreeInstance::position);
    t.Field("rotation", &TreeInstance::rotation);
    t.Field("widthScale", &TreeInstance::widthScale);
    t.Field("heightScale", &TreeInstance::heightScale);
    t.Field("prototypeIndex", &TreeInstance::prototypeIndex);
  }
  Vector3 position;  // 0..1 of the terrain's size on each axis
  float rotation = 0;
  float widthScale = 1;
  float heightScale = 1;
  int prototypeIndex = 0;
};

struct DetailPrototype {
  ENGINE_RECORD(DetailPrototype)
  static void Reflect(TypeInfo& t) {
    t.Field("prototype", &DetailPrototype::prototype);
    t.Field("prototypeTexture", &DetailPrototype::prototypeTexture);
  }
  std::shared_ptr<Template> prototype;
  std::shared_ptr<Texture> prototypeTexture;
};

struct TerrainLayer {
  ENGINE_RECORD(TerrainLayer)
  static void Reflect(TypeInfo& t) { t.Field("diffuseTexture", &TerrainLayer::diffuseTexture); }
  std::shared_ptr<Texture> diffuseTexture;
};

class Terrain : public Behaviour {
  ENGINE_TYPE(Terrain, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  Vector3 size{1000, 600, 1000};
  int heightmapResolution = 33;
  std::vector<float> heights;  // row by row (z), heightmapResolution × heightmapResolution
  std::vector<TreePrototype> treePrototypes;
  std::vector<TreeInstance> treeInstances;
  std::vector<DetailPrototype> detailPrototypes;
  std::vector<TerrainLayer> terrainLayers;

  // The world size of one heightmap cell on x and z, and the full height on y.
  Vector3 heightmapScale() const;
  // The stored height at heightmap point (x, y); 0 outside the map.
  float GetHeight(int x, int y) const;
  // The first terrain of the loaded scenes, or none.
  static Terrain* activeTerrain();
};

}  // namespace engine
