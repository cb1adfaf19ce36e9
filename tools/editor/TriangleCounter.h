#pragma once
// Authoring tool: counts the triangles of the meshes on its object (and, with `includeChildrend`, below it) and
// writes the total after a ":" in its name. No skinned renderers exist here, so `skinMesh` stays empty.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

class TriangleCounter : public engine::Behaviour {
  ENGINE_TYPE(TriangleCounter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool includeChildrend = false;
  bool includeInactive = false;
  std::vector<engine::Ref<engine::MeshFilter>> filterList;
  std::vector<engine::Ref<engine::Renderer>> skinMesh;
  void CountTriangle();
  void RenameWithCountNumber(int num);
};
