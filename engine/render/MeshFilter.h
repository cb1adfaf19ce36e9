#pragma once
// Holds the mesh a mesh renderer draws: the shared asset, or this filter's own copy once `mesh()` is asked for.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_TYPE(MeshFilter, Component)
 public:
  static void Reflect(TypeInfo& t);

  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    own_ = false;
  }
  // This filter's own copy (made from the shared mesh on first use); changing it leaves the asset alone.
  std::shared_ptr<Mesh> mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    own_ = true;
  }
  bool HasOwnMesh() const { return own_; }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
  bool own_ = false;
};

}  // namespace engine
