/*
 * Filters a selector's results by their mesh in successive steps: sub-mesh count, mesh identity,
 * then words in the mesh name. Each step sees only what the earlier ones left, so a result has to
 * pass them all. An empty list adds no test.
 */
#include "tools/editor/SelectorMeshFilterCondition.h"

#include "engine/render/MeshFilter.h"

void SelectorMeshFilterCondition::Reflect(engine::TypeInfo& t) {
  t.Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs)
      .Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs)
      .Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords)
      .Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords)
      .Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh)
      .Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh);
}

namespace {
// A result that is no mesh filter, or holds no mesh, has no sub-meshes and an empty name.
const engine::Mesh* MeshOf(engine::Component* c) {
  auto* filter = dynamic_cast<engine::MeshFilter*>(c);
  return filter ? filter->sharedMesh().get() : nullptr;
}
int SubMeshes(engine::Component* c) { return MeshOf(c) ? MeshOf(c)->subMeshCount() : 0; }
std::string NameOf(engine::Component* c) { return MeshOf(c) ? MeshOf(c)->name() : std::string(); }
}  // namespace

void SelectorMeshFilterCondition::CullResult() {
  if (!BeginCull()) return;
  // Both flags together would empty the list, as no count is at once at most 1 and above 1, so the
  // pair is treated as no test.
  if (!(requireSingleSubMesh && requireMultiSubMesh)) {
    if (requireSingleSubMesh) Keep([](engine::Component* c) { return SubMeshes(c) <= 1; });
    if (requireMultiSubMesh) Keep([](engine::Component* c) { return SubMeshes(c) > 1; });
  }
  // Identity is by pointer: a null entry matches results that have no mesh.
  ExceptThenExpect<std::shared_ptr<engine::Mesh>>(
      exceptMeshs, expectMeshs,
      [](engine::Component* c, const std::shared_ptr<engine::Mesh>& m) { return MeshOf(c) == m.get(); });
  // Empty words are skipped, since an empty text is found in every name and would remove all
  // results.
  for (const std::string& word : selfExceptWords)
    if (!word.empty()) Keep([&](engine::Component* c) { return NameOf(c).find(word) == std::string::npos; });
  // One matching word is enough here, whereas each except word removes on its own.
  if (!selfExpectWords.empty())
    Keep([&](engine::Component* c) {
      const std::string name = NameOf(c);
      return std::any_of(selfExpectWords.begin(), selfExpectWords.end(),
                         [&](const std::string& w) { return name.find(w) != std::string::npos; });
    });
}
