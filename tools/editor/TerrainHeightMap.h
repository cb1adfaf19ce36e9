/*
 * Keeps a texture, a channel choice, a terrain and an offset as reflected fields, with Reset
 * filling in the terrain from the same object.
 */
#pragma once
// Authoring settings for painting a terrain's heights from a texture channel; only its fields and the terrain
// pick-up exist.
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/render/Terrain.h"

class TerrainHeightMap : public engine::Behaviour {
  ENGINE_TYPE(TerrainHeightMap, engine::Behaviour)
 public:
  enum class ChanelMask { R, G, B, A };
  static void Reflect(engine::TypeInfo& t);
  std::shared_ptr<engine::Texture> heightMapTexture;
  ChanelMask targetMask = ChanelMask::R;
  engine::Ref<engine::Terrain> terrain;
  float addjustOffset = 0;
  // Overwrites a terrain assigned by hand with the result of the lookup on this object.
  void Reset() { terrain = GetComponent<engine::Terrain>(); }
};
// Placed after the class because the nested enum has to be declared first. The list repeats the
// enumerators by hand, so a new channel must be added in both places.
ENGINE_ENUM(TerrainHeightMap::ChanelMask, R, G, B, A)

inline void TerrainHeightMap::Reflect(engine::TypeInfo& t) {
  t.Field("heightMapTexture", &TerrainHeightMap::heightMapTexture)
      .Field("targetMask", &TerrainHeightMap::targetMask)
      .Field("terrain", &TerrainHeightMap::terrain)
      .Field("addjustOffset", &TerrainHeightMap::addjustOffset);
  t.Method("Reset", &TerrainHeightMap::Reset).Method("AuthoringSetUp", &TerrainHeightMap::Reset);
}

