/*
 * Supplies the world with mesh geometry, either given directly or copied from a shared mesh. Both
 * routes end in Load, which checks everything before replacing the kept arrays. A mesh written
 * through reflection is only flagged as pending, then copied by Awake or by the next Shape call,
 * whichever comes first.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/ShapeChecks.h"

namespace engine {

void MeshCollider::Reflect(TypeInfo& t) {
  t.Field("convex", &MeshCollider::convex_);
  t.Field("sharedMesh", &MeshCollider::sharedMesh_, &MeshCollider::SharedMeshTouched);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh_ = std::move(mesh);
  TakeSharedMesh();
  Changed();
}

bool MeshCollider::TakeSharedMesh() {
  // Cleared before loading, so a mesh that Load refuses is not tried again on every Shape call.
  meshPending_ = false;
  // Empty arrays pass Load's checks, so a null mesh clears the geometry.
  if (!sharedMesh_) return Load({}, {});
  return Load(sharedMesh_->vertices(), sharedMesh_->triangles());
}

void MeshCollider::SharedMeshTouched(MeshCollider& c) {
  c.meshPending_ = true;
  c.Changed();
}

void MeshCollider::Awake() {
  if (meshPending_ || (sharedMesh_ && vertices_.empty())) TakeSharedMesh();
  Collider::Awake();
}

void MeshCollider::SetConvex(bool value) {
  if (convex_ == value) return;
  convex_ = value;
  Changed();
}

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  if (!Load(std::move(vertices), std::move(triangles))) return false;
  Changed();
  return true;
}

bool MeshCollider::Load(std::vector<Vector3> vertices, std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) return physics_checks::Refuse(this, "mesh", "triangle indices come in threes");
  for (const Vector3& v : vertices)
    if (!physics_checks::Finite(v)) return physics_checks::Refuse(this, "mesh", "has a non-finite vertex");
  // With 4 vertices, indices 0 to 3 pass while -1 and 4 are refused. Nothing has been moved yet,
  // so a refusal keeps the previous geometry.
  for (int i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size())
      return physics_checks::Refuse(this, "mesh", "has a triangle index outside the vertices");
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  return true;
}

ColliderShape MeshCollider::Shape() const {
  // A mesh written by name after the collider woke is taken when the world next asks for the shape.
  if (meshPending_) const_cast<MeshCollider*>(this)->TakeSharedMesh();
  ColliderShape s;
  s.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
  // Borrowed pointers to this collider's arrays: a later Load changes what they show, and they
  // must not outlive the collider.
  s.vertices = &vertices_;
  s.triangles = &triangles_;
  return s;
}

}  // namespace engine
