/*
 * Swaps materials on the renderers that a selector has already found. Replace reads the results
 * reached through selector, so the search must have run before it; entries that are not renderers
 * are passed over.
 */
#include "tools/editor/MaterialReplace.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void MaterialReplace::Reflect(engine::TypeInfo& t) {
  t.Field("oldMaterials", &MaterialReplace::oldMaterials)
      .Field("newMaterials", &MaterialReplace::newMaterials)
      .Field("selector", &MaterialReplace::selector);
  t.Method("Reset", &MaterialReplace::Reset).Method("AuthoringSetUp", &MaterialReplace::Reset).Method("Replace", &MaterialReplace::Replace);
}

void MaterialReplace::Reset() { selector = GetComponent<SelectorRendererCondition>(); }

void MaterialReplace::ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& slots,
                                      const std::shared_ptr<engine::Material>& oldMaterial,
                                      const std::shared_ptr<engine::Material>& newMaterial) {
  // Compares pointers, not contents: an equal-looking copy of the old material is not replaced.
  std::replace(slots.begin(), slots.end(), oldMaterial, newMaterial);
}

void MaterialReplace::Replace() {
  if (!selector || !selector->targetSelector) {
    engine::Log::Error("MaterialReplace: no renderer condition with a selector", gameObject()->name());
    return;
  }
  // Lists of unequal length are cut to the shorter one: 3 old and 2 new materials make 2 pairs.
  const size_t pairs = std::min(oldMaterials.size(), newMaterials.size());
  for (const auto& result : selector->targetSelector->results) {
    auto* renderer = dynamic_cast<engine::Renderer*>(result.Get());
    if (!renderer) continue;
    std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials();
    // Pairs act in order on the same slots, so A to B followed by B to C turns A into C.
    for (size_t i = 0; i < pairs; ++i) ReplaceMaterial(slots, oldMaterials[i], newMaterials[i]);
    renderer->SetSharedMaterials(std::move(slots));
  }
}
