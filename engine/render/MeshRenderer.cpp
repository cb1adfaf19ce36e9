#include "engine/render/MeshRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshRenderer::DrawnMesh() const {
  auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
  auto mesh = DrawnMesh();
  return mesh ? mesh->bounds() : Bounds();
}

}  // namespace engine
