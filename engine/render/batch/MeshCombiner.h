#pragma once
// Merges what a group of placed objects draws into fewer meshes. Put on the group's root; `Batch` takes every
// enabled mesh renderer below it whose object is static (flagged itself, or below a flagged object of the group),
// and draws them as one mesh per material and layer, in the group's own space, as children of the group named
// "Combined Mesh <n>". The sources stop drawing: their renderers are switched off, or with `removeLeftovers` their
// renderers and mesh filters are destroyed (their objects stay, with colliders and behaviours). Once merged, a
// source that moves or is switched off no longer changes the picture, so only things that stay put are flagged.
//
// Optimisation levels: "low" keeps each source's vertices and splits a mesh before 65535 of them, "medium" also
// merges vertices that are the same in every channel, "high" does both without the split (one mesh per material
// and layer). Any other text is reported and counts as "low". Light maps are not drawn by this renderer, so
// `prepareForLightmapping` has nothing to prepare, and the merged meshes live in memory only (`exportPattern` asks
// for files, which the game never writes; it is reported and ignored).
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {

class MeshCombiner : public Component {
  ENGINE_TYPE(MeshCombiner, Component)
 public:
  static void Reflect(TypeInfo& t);

  // The largest mesh "low" and "medium" make, as 16-bit indices allow.
  static constexpr int kMaxVertices = 65535;

  // Merges the group; returns the number of meshes made. Running it again merges what was added since.
  int Batch(bool addMeshColliders, bool removeLeftovers, bool exportPattern, bool prepareForLightmapping,
            const std::string& optimizationLevel);

  // The objects made by the batches so far.
  std::vector<Ref<GameObject>> combinedObjects;
};

}  // namespace engine
