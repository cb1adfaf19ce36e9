/*
 * Filters a selector's results by what their shared material slots hold. CullResult runs the slot
 * count, then materials, textures and shaders, each as an except step followed by an expect step
 * on the survivors. The static Contain functions answer for one renderer and one wanted item, and
 * a single matching slot is enough.
 */
#include "tools/editor/SelectorRendererCondition.h"

void SelectorRendererCondition::Reflect(engine::TypeInfo& t) {
  t.Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials)
      .Field("expectMaterials", &SelectorRendererCondition::expectMaterials)
      .Field("exceptTextures", &SelectorRendererCondition::exceptTextures)
      .Field("expectTextures", &SelectorRendererCondition::expectTextures)
      .Field("exceptShaders", &SelectorRendererCondition::exceptShaders)
      .Field("expectShaders", &SelectorRendererCondition::expectShaders)
      .Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial)
      .Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial)
      .Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName);
}

// A null material matches a renderer that has an empty slot.
bool SelectorRendererCondition::ContainTargetMaterial(const engine::Renderer* r,
                                                      const std::shared_ptr<engine::Material>& material) {
  if (!r) return false;
  const auto& slots = r->sharedMaterials();
  return std::find(slots.begin(), slots.end(), material) != slots.end();
}

bool SelectorRendererCondition::ContainTargetTexture(const engine::Renderer* r, const std::string& propertyName,
                                                     const std::shared_ptr<engine::Texture>& texture) {
  if (!r) return false;
  // Empty slots are skipped, but a null texture matches a material whose property yields null.
  for (const auto& m : r->sharedMaterials())
    if (m && m->GetTexture(propertyName) == texture) return true;
  return false;
}

bool SelectorRendererCondition::ContainTargetShader(const engine::Renderer* r, const std::string& shader) {
  if (!r) return false;
  for (const auto& m : r->sharedMaterials())
    if (m && m->shader() == shader) return true;
  return false;
}

void SelectorRendererCondition::CullResult() {
  if (!BeginCull()) return;
  // A result that is no renderer counts as 0 slots, so it passes the single test and fails the
  // multi test.
  auto slots = [](engine::Component* c) {
    auto* r = dynamic_cast<engine::Renderer*>(c);
    return r ? r->sharedMaterials().size() : 0u;
  };
  // With both flags set neither test runs; together they would leave nothing.
  if (!(requireSingleMatetrial && requireMultiMatetrial)) {
    if (requireSingleMatetrial) Keep([&](engine::Component* c) { return slots(c) <= 1; });
    if (requireMultiMatetrial) Keep([&](engine::Component* c) { return slots(c) > 1; });
  }
  auto renderer = [](engine::Component* c) { return dynamic_cast<engine::Renderer*>(c); };
  // For slots A and B, excepting B removes the renderer even though A is allowed, while expecting
  // A keeps it despite B.
  ExceptThenExpect<std::shared_ptr<engine::Material>>(
      exceptMaterials, expectMaterials,
      [&](engine::Component* c, const std::shared_ptr<engine::Material>& m) { return ContainTargetMaterial(renderer(c), m); });
  ExceptThenExpect<std::shared_ptr<engine::Texture>>(
      exceptTextures, expectTextures, [&](engine::Component* c, const std::shared_ptr<engine::Texture>& tex) {
        return ContainTargetTexture(renderer(c), texturePropertyName, tex);
      });
  // The three expect lists must all be met, though different slots may meet them: one can hold the
  // expected material and another the expected shader.
  ExceptThenExpect<std::string>(exceptShaders, expectShaders, [&](engine::Component* c, const std::string& shader) {
    return ContainTargetShader(renderer(c), shader);
  });
}
