#pragma once
// A collider from a mesh: its convex hull (`convex`, may move with a body) or its triangles (static only).
#include <vector>

#include "engine/physics/Collider.h"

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

  ColliderShape Shape() const override;

 private:
  bool convex_ = false;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace engine
