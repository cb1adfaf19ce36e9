#pragma once
// Tests on each result's shared mesh: sub-mesh count, the mesh itself, words in its name (exact case).
#include <memory>

#include "engine/render/Mesh.h"
#include "tools/editor/SelectorCondition.h"

class SelectorMeshFilterCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorMeshFilterCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::Mesh>> exceptMeshs, expectMeshs;
  std::vector<std::string> selfExceptWords, selfExpectWords;
  bool requireSingleSubMesh = false, requireMultiSubMesh = false;
  void Reset() override { ResetFor("MeshFilter"); }
  void CullResult() override;
};
