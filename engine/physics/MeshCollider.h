#pragma once
// A collider from a mesh: its convex hull (`convex`, may move with a body) or its triangles (static only).
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
  ENGINE_TYPE(MeshCollider, Collider)
 public:
  static void Reflect(TypeInfo& t);

  bool convex() const { return convex_; }
  void SetConvex(bool value);
  // Triangles index the vertices three at a time; a bad index or a non-finite vertex refuses the whole mesh.
  bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  // The mesh asset the shape comes from ("sharedMesh" in scene files): setting it takes its vertices and triangles
  // (all sub-meshes) at once; an authored one is taken when the collider wakes.
  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  void Awake() override;

  ColliderShape Shape() const override;

 private:
  static void SharedMeshTouched(MeshCollider& c);
  // Validate and keep a shape without telling the world (SetMesh and the world's own rebuild do that).
  bool Load(std::vector<Vector3> vertices, std::vector<int> triangles);
  bool TakeSharedMesh();

  bool convex_ = false;
  bool meshPending_ = false;
  std::shared_ptr<Mesh> sharedMesh_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
