#pragma once
// Internal to engine/physics: what the world keeps for each component, on Bullet's types.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Joint;
struct PhysicsBody;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// User index of Bullet objects, telling what the user pointer is.
enum PhysicsObjectKind { kPhysicsColliderObject = 1, kPhysicsBodyObject = 2 };

class Component;

// The components of one object that take trigger or collision callbacks, as of a hierarchy epoch: events go to
// these only. Shared so that a walk over the list survives a callback that makes it be built again.
struct ContactReceivers {
  struct Entry {
    Ref<Component> component;
    uint8_t callbacks = 0;  // ContactCallback bits of its type
  };
  ObjectRegistry::Handle object{};
  uint64_t epoch = UINT64_MAX;
  std::shared_ptr<const std::vector<Entry>> list;
  uint8_t callbacks = 0;  // every callback bit of the list's receivers
};

struct PhysicsCollider {
  enum class Role { Off, Static, Trigger, Child, Wheel, Character };
  uint64_t id = 0;
  Ref<Collider> ref;
  Collider* raw = nullptr;  // valid while `ref` resolves and not `dead`
  bool dead = false;
  Role role = Role::Off;
  const uint32_t* matrix = nullptr;  // the world's layer matrix, for Bullet's per-shape filter
  bool isWheel = false;              // the component's kind never changes
  bool isCharacter = false;
  uint32_t revision = UINT32_MAX;
  bool retry = false;  // its last sync could not give it the role it wants
  int layer = 0;
  bool moving = false;               // counts as moving for the pair filter (bodies, triggers on bodies)
  PhysicsBody* body = nullptr;       // the attached body's entry (children, wheels, triggers on a body)
  Rigidbody* nearestBody = nullptr;  // the nearest body at or above it, as of `nearestBodyEpoch`
  uint64_t nearestBodyEpoch = UINT64_MAX;
  bool listens = false;  // a behaviour on its object or its body's, as of `listensEpoch` and `listensBody`
  uint64_t listensEpoch = UINT64_MAX;
  const PhysicsBody* listensBody = nullptr;
  ContactReceivers ownReceivers;   // its object's
  ContactReceivers bodyReceivers;  // its body's object's, when that is another one
  int childIndex = -1;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshArray;
  std::vector<btScalar> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btCollisionObject> object;  // static, trigger and character colliders
  btDbvtNode* rayLeaf = nullptr;  // its leaf in the world's trees of statics for rays
  int rayTree = 0;                // which of them (its layer when it joined)
  uint64_t poseVersion = UINT64_MAX;
  uint64_t localVersion = UINT64_MAX;  // children: this transform's version relative to the body's
  Vector3 scale;
  uint64_t scaleVersion = UINT64_MAX;  // a transform version at which its scale was still `scale`
  float volume = 0;
  bool reportedBad = false;
  bool reportedPose = false;
};

struct PhysicsBody {
  uint64_t id = 0;
  Ref<Rigidbody> ref;
  Rigidbody* raw = nullptr;
  bool dead = false;
  bool active = false;  // in the Bullet world
  bool shapeDirty = true;
  uint32_t revision = UINT32_MAX;
  int layer = 0;
  uint32_t layerBits = 1;  // the layers of its colliders
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<PhysicsCollider*> children;
  std::vector<PhysicsCollider*> wheels;
  bool direct = false;  // one collider centred on the centre of mass: its shape is the body's, no compound
  Vector3 com;          // centre of mass in the body's local axes
  uint64_t writtenVersion = UINT64_MAX;
  btVector3 force{0, 0, 0};
  btVector3 torque{0, 0, 0};
  bool hasMovePosition = false;
  bool hasMoveRotation = false;
  Vector3 movePosition;
  Quaternion moveRotation;
  btTransform lastGood = btTransform::getIdentity();
  bool reportedDiverged = false;
  bool movedByTarget = false;  // a kinematic body moved by MovePosition / MoveRotation this step
};

struct PhysicsJoint {
  uint64_t id = 0;
  Ref<Joint> ref;
  Joint* raw = nullptr;
  bool dead = false;
  uint32_t revision = UINT32_MAX;
  PhysicsBody* a = nullptr;
  PhysicsBody* b = nullptr;
  Ref<Rigidbody> connected;
  bool hadConnected = false;
  bool reportedLost = false;
  std::unique_ptr<btTypedConstraint> constraint;
  btTransform frameA = btTransform::getIdentity();  // joint frame in A's Bullet frame, at creation
  btTransform frameB = btTransform::getIdentity();  // and in B's (or the world's)
};

}  // namespace engine
