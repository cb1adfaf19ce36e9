#pragma once
// Base of every collider. A collider belongs to the nearest rigid body on its object or an ancestor; without one it
// is static. Triggers report overlaps instead of pushing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class PhysicMaterial;
class Rigidbody;
class PhysicsWorld;
struct PhysicsCollider;

// What the physics world builds a shape from, in the collider object's own axes (before its scale).
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
  Kind kind = Kind::None;
  Vector3 center;
  Vector3 size;       // box: full size
  float radius = 0;   // sphere, capsule
  float height = 0;   // capsule: end to end
  int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
};

class Collider : public Component {
  ENGINE_TYPE(Collider, Component)
 public:
  static void Reflect(TypeInfo& t);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
  const std::shared_ptr<PhysicMaterial>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<PhysicMaterial> material) { SetSharedMaterial(std::move(material)); }

  // The body this collider moves with (on its object or the nearest ancestor), or none.
  Rigidbody* attachedRigidbody() const;
  // World-space bounds of the shape as the world last placed it (empty when not in the world).
  Bounds bounds() const;

  void Awake() override;
  void OnDestroy() override;

  // The shape to build; Kind::None for colliders that have no shape of their own (wheels).
  virtual ColliderShape Shape() const { return {}; }
  // Bumped on every change the world must rebuild for.
  uint32_t Revision() const { return revision_; }
  // Whether Physics::IgnoreCollision keeps this collider and `other` apart.
  bool IgnoresCollisionWith(const Collider* other) const;

 protected:
  void Changed();

 private:
  friend class PhysicsWorld;
  bool enabled_ = true;
  bool isTrigger_ = false;
  std::shared_ptr<PhysicMaterial> material_;
  uint32_t revision_ = 0;
  PhysicsCollider* physics_ = nullptr;  // owned by the world
  std::vector<Ref<Collider>> ignored_;  // colliders it passes through (few, and usually none)
};

}  // namespace engine
