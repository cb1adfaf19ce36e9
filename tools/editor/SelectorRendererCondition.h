/*
 * Declares the condition that picks renderers by their materials. The lists and flags are
 * authoring input that CullResult reads; the static Contain functions use none of them and can be
 * called without an instance.
 */
#pragma once
// Tests on each renderer's shared material slots: their count, the materials, their textures (in
// `texturePropertyName`) and their shaders.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tools/editor/SelectorCondition.h"

class SelectorRendererCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorRendererCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  // An item in both lists is removed, because the except step runs first; an empty expect list
  // demands nothing.
  std::vector<std::shared_ptr<engine::Material>> exceptMaterials, expectMaterials;
  std::vector<std::shared_ptr<engine::Texture>> exceptTextures, expectTextures;
  std::vector<std::string> exceptShaders, expectShaders;  // shaders by name
  // Setting both has the effect of setting neither.
  bool requireSingleMatetrial = false, requireMultiMatetrial = false;
  std::string texturePropertyName = "_MainTex";
  void Reset() override { ResetFor("Renderer"); }
  void CullResult() override;

  static bool ContainTargetMaterial(const engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material);
  static bool ContainTargetTexture(const engine::Renderer* renderer, const std::string& propertyName,
                                   const std::shared_ptr<engine::Texture>& texture);
  static bool ContainTargetShader(const engine::Renderer* renderer, const std::string& shader);
};
