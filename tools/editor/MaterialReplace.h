#pragma once
// Authoring tool: swaps materials on the renderers a renderer condition's selector holds, pair by pair in list order
// (a slot changed by one pair is changed again by a later pair whose old material is the earlier one's new). With
// fewer new than old materials the pairs it has apply; without a condition it writes an error and changes nothing.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "tools/editor/SelectorRendererCondition.h"

class MaterialReplace : public engine::Behaviour {
  ENGINE_TYPE(MaterialReplace, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::Material>> oldMaterials, newMaterials;
  engine::Ref<SelectorRendererCondition> selector;

  // Authoring set-up: binds to the renderer condition on this object.
  void Reset();
  void Replace();
  static void ReplaceMaterial(std::vector<std::shared_ptr<engine::Material>>& slots,
                              const std::shared_ptr<engine::Material>& oldMaterial,
                              const std::shared_ptr<engine::Material>& newMaterial);
};
