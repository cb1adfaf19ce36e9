/*
 * Swaps the shared mesh for a private copy on first write access, after which sharedMesh() returns
 * that copy too.
 */
#include "engine/render/MeshFilter.h"

#include "engine/object/TypeInfo.h"

namespace engine {

void MeshFilter::Reflect(TypeInfo& t) { t.Field("mesh", &MeshFilter::sharedMesh_); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!own_) {
    // With no shared mesh, an empty one is made.
    auto copy = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
    copy->SetName((sharedMesh_ ? sharedMesh_->name() : std::string("Mesh")) + " Instance");
    sharedMesh_ = std::move(copy);
    own_ = true;
  }
  return sharedMesh_;
}

}  // namespace engine
