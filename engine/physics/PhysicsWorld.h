#pragma once
// The runtime's physics world on Bullet. It is stepped only in the fixed step: it takes the pose of what moved in
// the scene, applies forces and wheels, steps, writes the bodies' poses back and then reports triggers and contacts.
//
// Callbacks, as the game relies on them: a pair reports only when at least one side moves (a body, a trigger riding
// on one, or a character controller); triggers report enter / stay / exit against solids and against other
// triggers, contacts only when one side is a non-kinematic body. Each report goes to every component of the
// collider's object and, when the collider sits below its body, of the body's object too. A collider that is
// destroyed, disabled or deactivated while touching ends its pairs with an exit. Queries see the poses of the last
// step, and component changes at once.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class Collider;
class Rigidbody;
class Joint;
class CharacterController;
enum class CollisionFlags : int;
}  // namespace engine

class btDiscreteDynamicsWorld;

namespace engine {

class PhysicsWorld : public RuntimeSystem {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;
  int Order() const override { return -100; }

  // The current runtime's world (made on first use).
  static PhysicsWorld& Get();
  // The current runtime's world if it has one.
  static PhysicsWorld* Find();

  void FixedStep(float dt) override;

  // Settings.
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& value);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);
  // Layer names, from the assets' "physics.json" (see PhysicsLayers).
  const std::string& LayerName(int layer) const;
  int LayerNumber(std::string_view name) const;
  void SetLayerName(int layer, std::string name);

  // Queries (see Physics).
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  int layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask,
                                       QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                                    int layerMask, QueryTriggerInteraction triggers);

  // Called by the components.
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  void AddJoint(Joint* joint);
  void RemoveJoint(Joint* joint);
  CollisionFlags MoveCharacter(CharacterController* controller, const Vector3& motion);
  // Brings the world up to date with added, removed and changed components (queries call it).
  void SyncStructure();
  // A component changed something the world must rebuild before the next query.
  void MarkDirty();

  // Counts for tests and the benchmark.
  size_t BodyCount() const;
  size_t ColliderCount() const;
  // The Bullet world underneath, read-only: the benchmark copies its objects into a bare world of its own.
  const btDiscreteDynamicsWorld& BulletWorld() const;

  struct Impl;

 private:
  Runtime& runtime_;
  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers_ = true;
  std::array<std::string, 32> layerNames_;
};

}  // namespace engine
