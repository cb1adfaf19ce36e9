/*
 * Finds the mesh to draw through the object's MeshFilter and takes its bounds, or default Bounds
 * without a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
  const GameObject* g = gameObject();
  if (!g) return nullptr;
  // A null result is cached too, so filterKnown_ tells "none found" from "not looked yet".
  if (!filterKnown_ || filterComponents_ != g->componentsVersion()) {
    filter_ = GetComponent<MeshFilter>();
    filterComponents_ = g->componentsVersion();
    filterKnown_ = true;
  }
  return filter_;
}

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
  MeshFilter* filter = Filter();
  return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  auto mesh = DrawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
