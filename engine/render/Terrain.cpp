/*
 * Registers a terrain's data and answers scale and height queries from it.
 */
#include "engine/render/Terrain.h"

#include "engine/object/Find.h"

namespace engine {

void Terrain::Reflect(TypeInfo& t) {
  t.Field("size", &Terrain::size)
      .Field("heightmapResolution", &Terrain::heightmapResolution)
      .Field("heights", &Terrain::heights)
      .Field("treePrototypes", &Terrain::treePrototypes)
      .Field("treeInstances", &Terrain::treeInstances)
      .Field("detailPrototypes", &Terrain::detailPrototypes)
      .Field("terrainLayers", &Terrain::terrainLayers);
}

Vector3 Terrain::heightmapScale() const {
  // Points outnumber cells by one: 33 points span 32 cells, so a size of 1000 gives 31.25 per
  // cell. A resolution of 1 or less counts as one cell, which avoids dividing by 0.
  const float cells = heightmapResolution > 1 ? static_cast<float>(heightmapResolution - 1) : 1.0f;
  return {size.x / cells, size.y, size.z / cells};
}

float Terrain::GetHeight(int x, int y) const {
  if (x < 0 || y < 0 || x >= heightmapResolution || y >= heightmapResolution) return 0;
  const size_t i = static_cast<size_t>(y) * static_cast<size_t>(heightmapResolution) + static_cast<size_t>(x);
  // The array and the resolution are set separately, so heights can be too short; points past its
  // end read as 0.
  return i < heights.size() ? heights[i] : 0.0f;
}

Terrain* Terrain::activeTerrain() { return FindObjectOfType<Terrain>(true); }

}  // namespace engine
