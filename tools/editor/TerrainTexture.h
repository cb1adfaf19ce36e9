/*
 * Keeps a layer index, a texture, a channel choice and related options as reflected fields; Reset
 * looks up the terrain on the same object.
 */
#pragma once
#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/render/Terrain.h"

// Authoring settings for painting a terrain layer from a texture channel; fields and the terrain pick-up only.
class TerrainTexture : public engine::Behaviour {
  ENGINE_TYPE(TerrainTexture, engine::Behaviour)
 public:
  // Nested in the class, so it is a different type from the enum of the same name in
  // TerrainHeightMap, and both headers can be included together.
  enum class ChanelMask { R, G, B, A };
  static void Reflect(engine::TypeInfo& t);
  int terrainTextureIndex = 0;
  std::shared_ptr<engine::Texture> alphaMapTexture;
  ChanelMask targetMask = ChanelMask::R;
  engine::Ref<engine::Terrain> terrain;
  float addjustOffset = 0;
  bool forceCheck = false;
  // The lookup result replaces whatever terrain was assigned before.
  void Reset() { terrain = GetComponent<engine::Terrain>(); }
};
ENGINE_ENUM(TerrainTexture::ChanelMask, R, G, B, A)

inline void TerrainTexture::Reflect(engine::TypeInfo& t) {
  t.Field("terrainTextureIndex", &TerrainTexture::terrainTextureIndex)
      .Field("alphaMapTexture", &TerrainTexture::alphaMapTexture)
      .Field("targetMask", &TerrainTexture::targetMask)
      .Field("terrain", &TerrainTexture::terrain)
      .Field("addjustOffset", &TerrainTexture::addjustOffset)
      .Field("forceCheck", &TerrainTexture::forceCheck);
  // Both names run the same method, so a change to Reset also changes what AuthoringSetUp does.
  t.Method("Reset", &TerrainTexture::Reset).Method("AuthoringSetUp", &TerrainTexture::Reset);
}
