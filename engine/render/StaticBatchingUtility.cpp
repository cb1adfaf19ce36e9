/*
 * Marks the renderers under a root as statically batched, which makes MeshCombiner::Batch pass
 * them over.
 */
#include "engine/render/StaticBatchingUtility.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void StaticBatchingUtility::Combine(GameObject* root) {
  if (!root) return;
  for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) r->isPartOfStaticBatch = true;
}

}  // namespace engine
