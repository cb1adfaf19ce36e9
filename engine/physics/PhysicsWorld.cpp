/*
 * Runs rigid body simulation on Bullet and answers rays, sweeps and overlap tests. Components
 * register entries; Sync gives each collider a role and builds shapes, bodies and joints from the
 * components' current state. A fixed step then pushes moved transforms to Bullet, applies forces
 * and wheels, steps, writes poses back and turns contact points into callbacks. Version and epoch
 * counters decide what is looked at again, so code that changes an entry outside Sync must dirty
 * it. Removed entries are marked dead and erased at the end of a Sync, since callbacks can remove
 * components in the middle of a walk.
 */
#include "engine/physics/PhysicsWorld.h"

#include <filesystem>

#include "engine/physics/PhysicsLayers.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/HierarchyEpoch.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// Rays of "infinite" length end here; far beyond any level.
constexpr float kMaxQueryDistance = 100000.0f;
// Contacts closer than this count as touching for collision callbacks.
constexpr float kContactSlop = 0.01f;
// Stands in where a collider has no material. Two such surfaces average to 0.6 again; one against
// a material with friction 0.2 gives 0.4.
constexpr float kDefaultFriction = 0.6f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  btQuaternion q = t.getRotation();
  return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
         std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

std::string NameOf(const Component* c) { return c && c->gameObject() ? c->gameObject()->name() : std::string(); }

Vector3 Abs(const Vector3& v) { return Vector3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

// Below this sliding speed at a contact (m/s) the surfaces hold by their static friction.
constexpr float kStickSpeed = 0.05f;

// The collider's material, or the default one; its static or dynamic friction by whether the contact slides.
void MaterialOf(const PhysicsCollider* c, bool sliding, float& friction, float& bounce) {
  // The defaults are written first, so the early returns below leave usable values for a missing,
  // dead or material-less collider.
  friction = kDefaultFriction;
  bounce = 0;
  if (!c || c->dead) return;
  Collider* col = c->ref.Get();
  if (!col || !col->sharedMaterial()) return;
  friction = sliding ? col->sharedMaterial()->dynamicFriction : col->sharedMaterial()->staticFriction;
  bounce = col->sharedMaterial()->bounciness;
}

btVector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
  // Objects that are not rigid bodies (static, trigger and character objects) have no velocity in
  // Bullet and count as standing still. For a body the result includes its turning, which is why
  // the point is passed relative to the centre of mass.
  const btRigidBody* b = btRigidBody::upcast(o);
  return b ? b->getVelocityInLocalPoint(point - b->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

// Finds the collider entry behind a Bullet object. A collider's own object names it directly; a
// body names the child at `index`, which is the child's place in the compound. With three children
// and index 2 the answer is the third one. A body with one child answers with it even for index
// -1, as a shape used without a compound has no child index; with several children and no usable
// index the answer is null.
PhysicsCollider* ResolveCollider(const btCollisionObject* o, int index) {
  if (!o) return nullptr;
  if (o->getUserIndex() == kPhysicsColliderObject) return static_cast<PhysicsCollider*>(o->getUserPointer());
  if (o->getUserIndex() == kPhysicsBodyObject) {
    auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
    if (index >= 0 && static_cast<size_t>(index) < b->children.size()) return b->children[static_cast<size_t>(index)];
    if (b->children.size() == 1) return b->children[0];
  }
  return nullptr;
}

// Touching surfaces use the average of their materials.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const btCollisionObject* o0 = w0->getCollisionObject();
  const btCollisionObject* o1 = w1->getCollisionObject();
  btVector3 slip = VelocityAt(o0, cp.getPositionWorldOnA()) - VelocityAt(o1, cp.getPositionWorldOnB());
  // Takes the part along the contact normal out of the relative velocity, so a body falling
  // straight onto a floor counts as holding, not sliding. The remaining speed is compared squared,
  // 0.05 * 0.05 = 0.0025, to save a square root.
  slip -= cp.m_normalWorldOnB * slip.dot(cp.m_normalWorldOnB);
  const bool sliding = slip.length2() > kStickSpeed * kStickSpeed;
  float f0, b0, f1, b1;
  MaterialOf(ResolveCollider(o0, index0), sliding, f0, b0);
  MaterialOf(ResolveCollider(o1, index1), sliding, f1, b1);
  cp.m_combinedFriction = (f0 + f1) * 0.5f;
  cp.m_combinedRestitution = (b0 + b1) * 0.5f;
  return true;
}

// Bullet recomputes every object's box each step. Only bodies move on their own: the engine places its static,
// trigger and character objects itself and updates their boxes as it does. For those the step only renews their
// place in the broadphase's current stage, as an unchanged box would: they stay among the proxies the broadphase
// treats as moving, so pairs are found in the same order and the simulation stays the same to the bit.
class EngineDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  EngineDynamicsWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), dbvt_(broadphase) {}

  // A proxy is made with the bare box; Bullet's first step widens it by the contact threshold.
  void addCollisionObject(btCollisionObject* o, int group, int mask) override {
    btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
    // Marks the object so that the first updateAabbs after the add takes Bullet's usual path once
    // and gives it the widened box. Without the mark the bare box would be kept for as long as the
    // object stood still.
    o->setUserIndex3(kBoxAsAdded);
  }

  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* o = m_collisionObjects[i];
      auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
      // Rigid bodies fall through to Bullet's own update, as the step moves them. The rest are
      // renewed in place, provided their proxy is in the state KeepsItsBox asks for.
      if (o->getInternalType() != btCollisionObject::CO_RIGID_BODY && proxy && KeepsItsBox(o, *proxy))
        Renew(*proxy);
      else
        updateSingleAabb(o);
    }
  }

 private:
  // Whether Bullet would hand the broadphase this proxy's box again, unchanged (anything else takes its usual way).
  static bool KeepsItsBox(btCollisionObject* o, const btDbvtProxy& proxy) {
    if (o->getUserIndex3() == kBoxAsAdded) {
      o->setUserIndex3(kBoxKept);
      return false;
    }
    if (proxy.stage == btDbvtBroadphase::STAGECOUNT) return false;  // among the fixed proxies: Bullet moves it out
    // Mirrors the size test Bullet makes before it accepts a box: a static object passes at any
    // size, another one while its diagonal is under a million units (1e6 squared is 1e12). Larger
    // ones take the usual path, where Bullet deals with them itself.
    return o->isStaticObject() || (proxy.m_aabbMax - proxy.m_aabbMin).length2() < btScalar(1e12);
  }

  // What the broadphase does with an unchanged box in its moving set: counts the call and moves the proxy to the
  // head of the current stage's list.
  void Renew(btDbvtProxy& p) {
    // The stage lists are doubly linked, with links[0] the previous proxy and links[1] the next.
    // The proxy has to be unlinked using its old stage before the stage is overwritten, or the
    // wrong list root would be changed when it is the head.
    ++dbvt_->m_updates_call;
    if (p.links[0])
      p.links[0]->links[1] = p.links[1];
    else
      dbvt_->m_stageRoots[p.stage] = p.links[1];
    if (p.links[1]) p.links[1]->links[0] = p.links[0];
    btDbvtProxy*& head = dbvt_->m_stageRoots[dbvt_->m_stageCurrent];
    p.links[0] = nullptr;
    p.links[1] = head;
    if (head) head->links[0] = &p;
    head = &p;
    p.stage = dbvt_->m_stageCurrent;
  }

  // Kept in the object's third user index, which nothing else here uses.
  static constexpr int kBoxKept = -1;  // Bullet's default
  static constexpr int kBoxAsAdded = 1;

  btDbvtBroadphase* dbvt_;
};

// Names a pair of colliders by their ids, the lower one first, so the same two colliders give the
// same key whichever way round Bullet reports them. Ids grow in the order of registration, which
// makes the order of callbacks repeatable.
struct ColliderPairKey {
  uint64_t a, b;
  friend bool operator<(const ColliderPairKey& x, const ColliderPairKey& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  }
  friend bool operator==(const ColliderPairKey&, const ColliderPairKey&) = default;
};

struct PairState {
  ColliderPairKey key{0, 0};
  PhysicsCollider* a = nullptr;  // the lower id
  PhysicsCollider* b = nullptr;
  bool trigger = false;
  // Worked out once when the pair is noted. Contact points are collected only if one of the two
  // sides listens, and a side that does not listen gets no event from a step.
  bool listenA = false;  // a behaviour on a's object (or its body's) hears it
  bool listenB = false;
  std::vector<ContactPoint> contacts;  // seen from a
};

enum class Phase { Enter, Stay, Exit };

}  // namespace

// ---- the implementation ---------------------------------------------------------------------------------------------
struct PhysicsWorld::Impl {
  // Asked by Bullet when two boxes begin to overlap. An admitted pair stays in the pair cache
  // without being asked again, so a change to the rules has to drop the cached pairs or rebuild
  // the objects.
  struct PairFilter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
      auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
      return impl->PairWanted(o0, o1);
    }
  };

  explicit Impl(PhysicsWorld& owner)
      : self(owner), dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    // The filter is given its owner before it is installed, as it reads the layer matrix and the
    // entries through that pointer.
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    // These three callbacks are Bullet globals, shared by all worlds in the process. The functions
    // set here are static or free and find what they need through user pointers on objects and
    // shapes, so they do not depend on which world is calling.
    gContactAddedCallback = &CombineMaterials;
    gCompoundChildShapePairCallback = &ChildPairWanted;
    gCompoundCompoundChildShapePairCallback = &ChildPairWanted;
    // All bits set: every layer meets every other until a settings file or a call clears some.
    for (auto& row : matrix) row = 0xFFFFFFFFu;
  }

  // Bullet holds raw pointers to the constraints, bodies and objects owned by the entries, so they
  // leave the world first, constraints before the bodies they join. Then the components that still
  // live lose their back pointers; the weak reference is checked first because a raw pointer may
  // outlast its component.
  ~Impl() {
    for (auto& j : joints)
      if (j->constraint) world.removeConstraint(j->constraint.get());
    for (auto& b : bodies)
      if (b->active) world.removeRigidBody(b->body.get());
    for (auto& c : colliders)
      if (c->object) world.removeCollisionObject(c->object.get());
    for (auto& c : colliders)
      if (c->raw && c->ref.Get()) c->raw->physics_ = nullptr;
    for (auto& b : bodies)
      if (b->raw && b->ref.Get()) b->raw->body_ = nullptr;
    for (auto& j : joints)
      if (j->raw && j->ref.Get()) j->raw->joint_ = nullptr;
  }

  PhysicsWorld& self;
  // Declaration order matters from here to `world`: each of these is constructed before the world
  // that takes its address, and destroyed after it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  EngineDynamicsWorld world;
  PairFilter filter;
  // Row l has bit m set when layers l and m meet. It is kept symmetric by IgnoreLayerCollision,
  // and each collider entry holds a pointer to it so that the static child filter can read it.
  uint32_t matrix[32];

  // Entries are held by pointer, so their addresses stay valid while the vectors grow; components,
  // Bullet user pointers and other entries all point at them.
  std::vector<std::unique_ptr<PhysicsCollider>> colliders;
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  std::vector<std::unique_ptr<PhysicsJoint>> joints;
  // One counter serves colliders, bodies and joints and starts at 1, so 0 is free to mean "no
  // body" in the pair filter.
  uint64_t nextId = 1;
  bool structureDirty = true;
  // The epochs the last Sync ran at.
  uint64_t syncedHierarchy = UINT64_MAX;
  uint64_t syncedActivity = UINT64_MAX;
  uint64_t syncedScales = UINT64_MAX;
  bool retrying = false;  // some collider's last sync could not give it its role
  // Set when an entry is marked dead. The entry stays allocated until the end of the next Sync, so
  // loops and callbacks that are running can still read its `dead` flag.
  bool needsCompaction = false;
  // The length of the latest step. Hinge motors need it because Bullet takes their strength as an
  // impulse per step, and a joint may be built before the first step has run.
  float lastDt = 0.02f;

  // The pairs touching after the last step, in ascending key order (the order their callbacks run in).
  std::vector<PairState> pairs;
  // GatherContacts' working set, kept between steps for its storage.
  std::vector<PairState> touching;

  // A callback waiting to be sent. Both sides are weak references, since either collider may be
  // destroyed between the queueing and the delivery.
  struct PendingEvent {
    Phase phase;
    bool trigger;
    Ref<Collider> self;
    Ref<Collider> other;
    Collision collision;
  };
  std::vector<PendingEvent> pending;

  // Rays look for candidates here rather than in Bullet's broadphase, whose tree mixes the few things that move
  // with the many that never do. The static colliders sit in a tree per layer, so a ray walks only the layers it
  // looks for, each tidied once its colliders stop coming; what moves is few and is tried one by one. Every
  // candidate is then judged by its volume in Bullet's broadphase, exactly as Bullet's ray walk judges its leaves,
  // so a ray finds the same colliders either way.
  struct StaticTree {
    btDbvt tree;
    int added = 0;  // since it was last tidied
  };
  std::array<StaticTree, 32> rayStatics;
  std::vector<PhysicsCollider*> rayMoving;  // colliders with an object of their own that moves
  btAlignedObjectArray<const btDbvtNode*> rayStack;
  std::vector<const btCollisionObject*> rayCandidates;
  // A run of rays between which nothing joins, leaves or changes its broadphase volume (the wheels of a step): what
  // moves is gathered once for the run, volumes and layers side by side, instead of once per ray.
  struct MovingCandidate {
    btVector3 bounds[2];
    uint32_t layers;
    const btCollisionObject* object;
  };
  std::vector<MovingCandidate> rayRun;
  bool rayRunOpen = false;

  // The volumes are copied by value, so a run stays usable only while the broadphase boxes stay as
  // they are. Every begin needs its end: while the run is open, RayVisit reads this snapshot and
  // does not look at newly added objects.
  void BeginRayRun() {
    rayRun.clear();
    for (PhysicsCollider* c : rayMoving) {
      const btDbvtVolume& v = BroadphaseVolume(c->object.get());
      rayRun.push_back({{v.Mins(), v.Maxs()}, 1u << (c->layer & 31), c->object.get()});
    }
    for (auto& b : bodies) {
      if (!b->active) continue;
      const btDbvtVolume& v = BroadphaseVolume(b->body.get());
      rayRun.push_back({{v.Mins(), v.Maxs()}, b->layerBits, b->body.get()});
    }
    rayRunOpen = true;
  }
  void EndRayRun() {
    rayRunOpen = false;
    rayRun.clear();
  }

  // ---- pair filter ----------------------------------------------------------------------------------------------
  struct ObjectInfo {
    bool known = false;
    uint32_t layers = 0;
    bool moving = false;
    uint64_t bodyId = 0;
  };
  // Describes an object to the pair filter. A body counts as moving even when it is kinematic; a
  // trigger moves only when it rides on a body, so a trigger standing alone does not meet static
  // colliders. An object without one of the two tags stays unknown and is let through.
  static ObjectInfo InfoOf(const btCollisionObject* o) {
    ObjectInfo i;
    if (o->getUserIndex() == kPhysicsColliderObject) {
      auto* c = static_cast<PhysicsCollider*>(o->getUserPointer());
      i.known = true;
      i.layers = 1u << (c->layer & 31);
      i.moving = c->moving;
      i.bodyId = c->body ? c->body->id : 0;
    } else if (o->getUserIndex() == kPhysicsBodyObject) {
      auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
      i.known = true;
      i.layers = b->layerBits;
      i.moving = true;
      i.bodyId = b->id;
    }
    return i;
  }
  static bool LayersMeet(const uint32_t* matrix, uint32_t a, uint32_t b) {
    // Both arguments are sets of layers, as a body carries the layers of its colliders. With a on
    // layer 4 and b on layers 0 and 10 (bits 1 + 1024 = 1025), row 4 is tested against 1025, and
    // one common bit is enough.
    for (int l = 0; l < 32; ++l)
      if (((a >> l) & 1u) && (matrix[l] & b)) return true;
    return false;
  }
  bool PairWanted(const btCollisionObject* o0, const btCollisionObject* o1) const {
    ObjectInfo a = InfoOf(o0), b = InfoOf(o1);
    if (!a.known || !b.known) return true;
    if (!a.moving && !b.moving) return false;                 // two static things never meet
    // A trigger riding on a body carries that body's id, so it does not report the very body it
    // belongs to. Id 0 means no body and must not match another 0.
    if (a.bodyId != 0 && a.bodyId == b.bodyId) return false;  // parts of one body
    if (!LayersMeet(matrix, a.layers, b.layers)) return false;
    // A pair kept apart by IgnoreCollision: here when both sides are one shape each; compounds filter per child.
    const Collider* c0 = SingleCollider(o0);
    return !(c0 && c0->IgnoresCollisionWith(SingleCollider(o1)));
  }
  // The one collider an object stands for: its own, or a body's only shape; none for compounds.
  static const Collider* SingleCollider(const btCollisionObject* o) {
    const PhysicsCollider* c = nullptr;
    if (o->getUserIndex() == kPhysicsColliderObject) {
      c = static_cast<const PhysicsCollider*>(o->getUserPointer());
    } else if (o->getUserIndex() == kPhysicsBodyObject) {
      auto* b = static_cast<const PhysicsBody*>(o->getUserPointer());
      // A single child still wrapped in a compound gives none here: that pair is filtered in
      // ChildPairWanted instead.
      if (b->direct && b->children.size() == 1) c = b->children[0];
    }
    return c && !c->dead ? c->raw : nullptr;
  }
  // Bodies pass the broadphase when any of their colliders' layers meet; each collider of a compound is then
  // filtered by its own layer here.
  static bool ChildPairWanted(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* c0 = static_cast<const PhysicsCollider*>(s0->getUserPointer());
    auto* c1 = static_cast<const PhysicsCollider*>(s1->getUserPointer());
    // A shape without an entry behind it, such as the compound itself, passes. The user pointers
    // read here are set by BuildShape.
    if (!c0 || !c1 || !c0->matrix) return true;
    if (!((c0->matrix[c0->layer & 31] >> (c1->layer & 31)) & 1u)) return false;
    return !(!c0->dead && !c1->dead && c0->raw && c0->raw->IgnoresCollisionWith(c1->raw));
  }

  // ---- shapes ---------------------------------------------------------------------------------------------------
  // Builds the collider's shape at the given scale; false (with one error) when it has no usable size.
  bool BuildShape(PhysicsCollider& c, Collider* col, const Vector3& scaleIn) {
    // The shape goes before the arrays it may point into. From here until the end c.shape is null,
    // which is how a refused size leaves the entry without a shape.
    c.shape.reset();
    c.meshArray.reset();
    c.meshVertices.clear();
    c.meshIndices.clear();
    ColliderShape s = col->Shape();
    Vector3 scale = Abs(scaleIn);
    // Logs once per collider and returns false for the caller to pass on. A refused collider is
    // tried again at later syncs, so without the reportedBad flag the same error would appear each
    // step; the flag clears when a shape is built.
    auto bad = [&](const char* why) {
      if (!c.reportedBad)
        Log::Error(std::string(col->GetType().Name()) + " on '" + NameOf(col) + "' " + why +
                       "; it takes no part in physics until fixed",
                   NameOf(col));
      c.reportedBad = true;
      return false;
    };
    if (!Finite(scale)) return bad("has a non-finite scale");
    switch (s.kind) {
      case ColliderShape::Kind::None: return false;
      case ColliderShape::Kind::Box: {
        // Size 1 at scale 2 gives a half extent of 1. The tests are written as "not above zero",
        // so NaN is refused together with zero and negative sizes.
        Vector3 half = Vector3::Scale(s.size, scale) * 0.5f;
        if (!(half.x > 0 && half.y > 0 && half.z > 0) || !Finite(half)) return bad("has a zero size");
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        float smallest = std::min({half.x, half.y, half.z});
        // Bullet rounds contacts within the margin, so a thin box gets a smaller one: a half
        // extent of 0.1 gives 0.02, while 0.5 would give 0.1 and is held at 0.04.
        box->setMargin(std::min(0.04f, smallest * 0.2f));
        c.volume = 8 * half.x * half.y * half.z;
        c.shape = std::move(box);
        break;
      }
      case ColliderShape::Kind::Sphere: {
        // A Bullet sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1,
        // 2, 3) becomes 1.5. The volume factor used below is four thirds of pi.
        float r = s.radius * std::max({scale.x, scale.y, scale.z});
        if (!(r > 0) || !std::isfinite(r)) return bad("has a zero radius");
        c.shape = std::make_unique<btSphereShape>(r);
        c.volume = 4.18879f * r * r * r;
        break;
      }
      case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(s.direction, 0, 2);
        float along = axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z;
        // The radius follows the larger of the two axes across the capsule, and the height follows
        // the axis along it.
        float across = axis == 0   ? std::max(scale.y, scale.z)
                       : axis == 1 ? std::max(scale.x, scale.z)
                                   : std::max(scale.x, scale.y);
        float r = s.radius * across;
        float h = s.height * along;
        if (!(r > 0) || !std::isfinite(r) || !std::isfinite(h)) return bad("has a zero radius");
        // Bullet wants the length of the straight part without the round ends. Height 2 and radius
        // 0.5 leave 1; a height below twice the radius leaves 0, which makes a sphere.
        float cylinder = std::max(0.0f, h - 2 * r);
        if (axis == 0)
          c.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1)
          c.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else
          c.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        c.volume = 3.14159f * r * r * (cylinder + 4.0f / 3.0f * r);
        break;
      }
      case ColliderShape::Kind::ConvexMesh: {
        // Four points are the fewest that can enclose a volume. Four points in one plane pass this
        // test and are caught by the extent test further down, if the plane lies along the axes.
        if (!s.vertices || s.vertices->size() < 4) return bad("has no mesh (a convex mesh needs 4 vertices)");
        auto hull = std::make_unique<btConvexHullShape>();
        Vector3 lo = Vector3::One() * 1e30f, hi = Vector3::One() * -1e30f;
        for (const Vector3& v : *s.vertices) {
          Vector3 p = Vector3::Scale(v, scale);
          // The false puts off Bullet's bounds update, which would otherwise run for each point;
          // recalcLocalAabb does it once after the loop.
          hull->addPoint(ToBt(p), false);
          lo = Vector3::Min(lo, p);
          hi = Vector3::Max(hi, p);
        }
        hull->recalcLocalAabb();
        Vector3 ext = hi - lo;
        if (!(ext.x > 0 && ext.y > 0 && ext.z > 0)) return bad("has a flat mesh");
        hull->setMargin(std::min(0.04f, std::min({ext.x, ext.y, ext.z}) * 0.1f));
        // An estimate: half the bounding box. Extents of 2 by 2 by 2 count as 4. It weighs the
        // centre of mass when a body has several colliders, so it affects balance but not the
        // total mass.
        c.volume = ext.x * ext.y * ext.z * 0.5f;
        c.shape = std::move(hull);
        break;
      }
      case ColliderShape::Kind::TriangleMesh: {
        if (!s.vertices || !s.triangles || s.triangles->size() < 3) return bad("has no mesh");
        for (const Vector3& v : *s.vertices) {
          Vector3 p = Vector3::Scale(v, scale);
          c.meshVertices.insert(c.meshVertices.end(), {p.x, p.y, p.z});
        }
        c.meshIndices = *s.triangles;
        // Bullet keeps pointers into these arrays rather than copying them, so meshVertices,
        // meshIndices and meshArray must stay untouched for as long as the shape lives. Three
        // indices make a triangle, and the integer division drops a remainder: 7 indices give 2
        // triangles.
        c.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(s.vertices->size()), c.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        c.shape = std::make_unique<btBvhTriangleMeshShape>(c.meshArray.get(), true);
        // A surface has no volume. RebuildBody raises this to a tiny weight, so a body made only
        // of such meshes still gets a centre of mass.
        c.volume = 0;
        break;
      }
    }
    // Lets the child filter get from a shape back to its collider.
    c.shape->setUserPointer(&c);
    c.reportedBad = false;
    return true;
  }

  static btTransform ColliderWorld(const Collider* col, const ColliderShape& s) {
    Transform* t = col->transform();
    // The centre goes through the full transform, scale included, while Bullet's transform holds
    // rotation and position only; the scale is already built into the shape.
    Vector3 p = t->TransformPoint(s.center);
    return btTransform(ToBt(t->rotation()), ToBt(p));
  }
  static btTransform BodyWorld(const PhysicsBody& b) {
    Transform* t = b.raw->transform();
    Quaternion r = t->rotation();
    // Bullet's body origin is its centre of mass, not the object's origin. An unrotated object at
    // (0, 1, 0) with com (0, -0.5, 0) has its Bullet body at (0, 0.5, 0). WriteBack takes the same
    // offset off again, and the two must stay inverses.
    return btTransform(ToBt(r), ToBt(t->position() + r * b.com));
  }

  // ---- structure ------------------------------------------------------------------------------------------------
  PhysicsBody* BodyEntryOf(Rigidbody* rb) {
    if (!rb || !rb->body_ || rb->body_->dead) return nullptr;
    // A body on an inactive object counts as no body, so its colliders and joints are treated as
    // if it were absent.
    if (!rb->gameObject()->activeInHierarchy()) return nullptr;
    return rb->body_;
  }

  void AddToWorld(PhysicsCollider& c) {
    // All group and mask bits are set, which leaves the decision to the pair filter. The object is
    // added before the ray structures are filled, because its broadphase volume exists only from
    // then on.
    world.addCollisionObject(c.object.get(), -1, -1);
    if (c.moving) {
      rayMoving.push_back(&c);
    } else {
      // The tree is remembered by number, so the leaf can be taken out of the right one whatever
      // the collider's layer is by then.
      c.rayTree = c.layer & 31;
      StaticTree& t = rayStatics[static_cast<size_t>(c.rayTree)];
      c.rayLeaf = t.tree.insert(BroadphaseVolume(c.object.get()), c.object.get());
      ++t.added;
    }
  }

  void RemoveFromWorld(PhysicsCollider& c) {
    // The leaf tells where the collider is listed: with one it sits in a static tree, without one
    // in the moving list. The ray structures let go of the object first, as they hold its raw
    // pointer.
    if (c.rayLeaf) {
      rayStatics[static_cast<size_t>(c.rayTree)].tree.remove(c.rayLeaf);
      c.rayLeaf = nullptr;
    } else {
      rayMoving.erase(std::remove(rayMoving.begin(), rayMoving.end(), &c), rayMoving.end());
    }
    world.removeCollisionObject(c.object.get());
  }

  // The object's leaf volume in Bullet's broadphase (its bounds, padded as Bullet pads them).
  static const btDbvtVolume& BroadphaseVolume(const btCollisionObject* o) {
    // Needs an object that is in the world; one outside it has no broadphase handle to follow.
    return static_cast<const btDbvtProxy*>(o->getBroadphaseHandle())->leaf->volume;
  }

  // Undoes what Attach set up and leaves the entry with role Off. Safe to call on an entry that is
  // already off. It sends no callbacks; the caller drops the pairs when the collider is really
  // leaving.
  void Detach(PhysicsCollider& c) {
    if (c.isWheel && c.role == PhysicsCollider::Role::Wheel && c.ref.Get()) {
      // A wheel that is off touches nothing.
      auto* w = static_cast<WheelCollider*>(c.raw);
      w->grounded_ = false;
      w->compression_ = 0;
      w->hit_ = WheelHit{};
    }
    if (c.object) {
      RemoveFromWorld(c);
      c.object.reset();
    }
    if (c.body) {
      auto& kids = c.body->children;
      auto it = std::find(kids.begin(), kids.end(), &c);
      if (it != kids.end()) {
        kids.erase(it);
        // The compound still lists this shape, so the body has to be rebuilt without it. Wheels
        // are not part of the compound, and taking one away needs no rebuild.
        c.body->shapeDirty = true;
      }
      auto& wheels = c.body->wheels;
      wheels.erase(std::remove(wheels.begin(), wheels.end(), &c), wheels.end());
    }
    c.body = nullptr;
    c.childIndex = -1;
    c.role = PhysicsCollider::Role::Off;
  }

  // Exits for every pair of `c`; `deliverToSelf` is false when c's own side is going away.
  void DropPairs(PhysicsCollider& c, bool deliverToSelf, bool immediate) {
    // Taken out before any callback runs: one that removes another collider drops pairs of its own meanwhile.
    std::vector<PairState> dropped;
    // The stable partition keeps the remaining pairs in key order, which GatherContacts relies on
    // when it walks old and new pairs side by side.
    auto kept =
        std::stable_partition(pairs.begin(), pairs.end(), [&](const PairState& p) { return p.a != &c && p.b != &c; });
    if (kept == pairs.end()) return;
    std::move(kept, pairs.end(), std::back_inserter(dropped));
    pairs.erase(kept, pairs.end());
    for (PairState& p : dropped) {
      PhysicsCollider* other = p.a == &c ? p.b : p.a;
      std::vector<PendingEvent> events;
      // An exit carries no contact points. The other collider is told first, then the leaving one
      // if it is still able to listen.
      PendingEvent toOther{Phase::Exit, p.trigger, Ref<Collider>(other->raw), Ref<Collider>(c.raw), {}};
      if (!p.trigger) toOther.collision = MakeCollision(other, &c, {});
      events.push_back(std::move(toOther));
      if (deliverToSelf) {
        PendingEvent toSelf{Phase::Exit, p.trigger, Ref<Collider>(c.raw), Ref<Collider>(other->raw), {}};
        if (!p.trigger) toSelf.collision = MakeCollision(&c, other, {});
        events.push_back(std::move(toSelf));
      }
      if (immediate) {
        // The collider is going away: its pointer is only good now.
        for (auto& e : events) DeliverOne(e, e.other.Get());
      } else {
        for (auto& e : events) pending.push_back(std::move(e));
      }
    }
  }

  void KillCollider(PhysicsCollider& c) {
    Detach(c);
    c.dead = true;
    needsCompaction = true;
  }

  // Clears the links by hand rather than through Detach, which would erase from the very lists
  // being walked. The impossible revision makes the next sync attach each collider anew, to
  // another body or as a static one. Callers also have to make that sync look at all colliders.
  void KillBody(PhysicsBody& b) {
    if (b.active) world.removeRigidBody(b.body.get());
    b.active = false;
    for (PhysicsCollider* c : b.children) {
      c->body = nullptr;
      c->role = PhysicsCollider::Role::Off;
      c->revision = UINT32_MAX;
    }
    for (PhysicsCollider* c : b.wheels) {
      c->body = nullptr;
      c->role = PhysicsCollider::Role::Off;
      c->revision = UINT32_MAX;
    }
    b.children.clear();
    b.wheels.clear();
    // Triggers riding on this body become static until the next sync.
    for (auto& c : colliders)
      if (c->body == &b) {
        c->body = nullptr;
        c->revision = UINT32_MAX;
      }
    for (auto& j : joints)
      if (j->a == &b || j->b == &b) RemoveConstraint(*j);
    b.dead = true;
    needsCompaction = true;
  }

  // The constraint leaves the world before it is freed, since Bullet keeps a raw pointer to it.
  // The entry itself stays, and clearing its revision makes SyncJoints build it again once both
  // ends are ready.
  void RemoveConstraint(PhysicsJoint& j) {
    if (j.constraint) world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
    j.revision = UINT32_MAX;
  }

  // The nearest body on the collider's object or an ancestor (they are active: the collider is).
  static Rigidbody* AttachedBody(Collider* col) {
    const TypeInfo& wanted = Rigidbody::StaticType();
    for (Transform* t = col->transform(); t; t = t->parent())
      for (auto& comp : t->gameObject()->Components())
        if (comp->ExactType().IsA(wanted)) return static_cast<Rigidbody*>(comp.get());
    return nullptr;
  }

  // Every step asks each collider for its body: walked again only after components or parents changed somewhere.
  static Rigidbody* NearestBody(PhysicsCollider& c, Collider* col) {
    uint64_t epoch = HierarchyEpoch();
    // The remembered pointer may dangle once a component is destroyed, so it is used only while
    // the epoch is unchanged.
    if (c.nearestBodyEpoch != epoch) {
      c.nearestBody = AttachedBody(col);
      c.nearestBodyEpoch = epoch;
    }
    return c.nearestBody;
  }

  // Works out where a collider belongs from its component alone, without changing the world. The
  // order of the tests matters: wheels and characters are settled before the shape is looked at,
  // and triggers before the mesh rule, so a triangle mesh trigger may ride on a dynamic body.
  PhysicsCollider::Role DesiredRole(PhysicsCollider& c, Collider* col, PhysicsBody*& body) {
    body = nullptr;
    if (!col->enabled_ || !col->gameObject()->activeInHierarchy()) return PhysicsCollider::Role::Off;
    if (c.isWheel) {
      body = BodyEntryOf(NearestBody(c, col));
      return body ? PhysicsCollider::Role::Wheel : PhysicsCollider::Role::Off;
    }
    if (c.isCharacter) return PhysicsCollider::Role::Character;
    ColliderShape::Kind kind = col->Shape().kind;
    if (kind == ColliderShape::Kind::None) return PhysicsCollider::Role::Off;
    body = BodyEntryOf(NearestBody(c, col));
    // `body` is already set here, so a trigger below a body moves with it and is kept from meeting
    // that body's own parts.
    if (col->isTrigger_) return PhysicsCollider::Role::Trigger;
    if (body && kind == ColliderShape::Kind::TriangleMesh) {
      // Bullet cannot move triangle meshes with a dynamic body: only convex meshes ride on those.
      if (!body->raw->isKinematic()) {
        if (!c.reportedBad)
          Log::Error("MeshCollider on '" + NameOf(col) +
                         "' is not convex and its body is not kinematic; it takes no part in physics",
                     NameOf(col));
        c.reportedBad = true;
        return PhysicsCollider::Role::Off;
      }
    }
    return body ? PhysicsCollider::Role::Child : PhysicsCollider::Role::Static;
  }

  // Takes on the given role, or stays Off when no shape or pose can be made; SyncCollider compares
  // the two to decide about a retry. The entry must have been detached before. Revision, layer and
  // scale are recorded even then, so the same state is not seen as a change again.
  void Attach(PhysicsCollider& c, Collider* col, PhysicsCollider::Role role, PhysicsBody* body) {
    c.revision = col->revision_;
    c.layer = col->gameObject()->layer();
    c.scale = col->transform()->lossyScale();
    c.scaleVersion = UINT64_MAX;
    c.poseVersion = UINT64_MAX;
    c.localVersion = UINT64_MAX;
    c.role = PhysicsCollider::Role::Off;
    c.body = nullptr;
    if (role == PhysicsCollider::Role::Off) return;
    if (role == PhysicsCollider::Role::Wheel) {
      // A wheel has no shape in Bullet. It is a ray and a set of forces, worked out in StepWheels
      // for the body whose list it joins here.
      c.role = role;
      c.body = body;
      body->wheels.push_back(&c);
      c.moving = true;
      return;
    }
    if (!BuildShape(c, col, c.scale)) return;
    c.role = role;
    c.body = body;
    if (role == PhysicsCollider::Role::Child) {
      // A child gets no object of its own. Its shape is put into the body by RebuildBody, which
      // the dirty flag asks for later in the same Sync.
      body->children.push_back(&c);
      body->shapeDirty = true;
      c.moving = true;
      return;
    }
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c);
    c.object->setUserIndex(kPhysicsColliderObject);
    c.object->setFriction(kDefaultFriction);
    // Bullet calls the material callback only when one of the two objects carries this flag;
    // without it CombineMaterials would not run.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (role == PhysicsCollider::Role::Trigger) {
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT;
      c.moving = body != nullptr;
    } else if (role == PhysicsCollider::Role::Character) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      c.moving = true;
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      c.moving = false;
    }
    btTransform pose = ColliderWorld(col, col->Shape());
    // Checked before the object enters the world, so a NaN does not reach the broadphase tree.
    if (!Finite(pose)) {
      if (!c.reportedPose)
        Log::Error(std::string(col->GetType().Name()) + " on '" + NameOf(col) +
                       "' has a non-finite pose; it takes no part in physics until moved back",
                   NameOf(col));
      c.reportedPose = true;
      c.object.reset();
      c.role = PhysicsCollider::Role::Off;
      c.body = nullptr;
      return;
    }
    c.reportedPose = false;
    c.object->setCollisionFlags(flags);
    // The engine moves these objects itself, so they must not fall asleep and have their contacts
    // skipped.
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    c.object->setWorldTransform(pose);
    c.poseVersion = col->transform()->Version();
    AddToWorld(c);
  }

  void ApplyBodySettings(PhysicsBody& b, const btVector3& inertia) {
    Rigidbody* rb = b.raw;
    btRigidBody* body = b.body.get();
    int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (rb->isKinematic_) {
      // Mass 0 is how Bullet marks a body that forces cannot move. Turning kinematic off brings
      // the real mass and inertia back in the other branch and restarts the sleep timer.
      body->setMassProps(0, btVector3(0, 0, 0));
      body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
      body->setMassProps(rb->mass_, inertia);
      body->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body->forceActivationState(ACTIVE_TAG);
      body->setDeactivationTime(0);
    }
    body->updateInertiaTensor();
    int c = rb->constraints_;
    // Bits 2, 4 and 8 freeze movement along x, y and z; 16, 32 and 64 freeze turning about them. A
    // value of 10 (2 + 8) gives the linear factor (0, 1, 0): the body can move up and down only.
    body->setLinearFactor(btVector3((c & 2) ? 0 : 1, (c & 4) ? 0 : 1, (c & 8) ? 0 : 1));
    body->setAngularFactor(btVector3((c & 16) ? 0 : 1, (c & 32) ? 0 : 1, (c & 64) ? 0 : 1));
    body->setDamping(0, 0);  // drag is applied by the world, the usual way
    body->setSleepingThresholds(0.1f, 0.1f);
    int bodyFlags = body->getFlags();
    if (rb->useGravity_)
      bodyFlags &= ~BT_DISABLE_WORLD_GRAVITY;
    else
      bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    body->setFlags(bodyFlags);
    // Bullet keeps the pull on each body separately, so the flag above is not enough on its own.
    // SetGravity refreshes this value later.
    body->setGravity(rb->useGravity_ && !rb->isKinematic_ ? world.getGravity() : btVector3(0, 0, 0));
  }

  // Builds or rebuilds the Bullet body from its current children: centre of mass, compound,
  // inertia, settings, pose and layers, then puts it back into the world. The colliders must have
  // been synced first, as it uses their shapes. The btRigidBody itself is kept across rebuilds.
  void RebuildBody(PhysicsBody& b) {
    Rigidbody* rb = b.raw;
    if (b.active) {
      world.removeRigidBody(b.body.get());
      b.active = false;
    }
    Transform* bt = rb->transform();
    Vector3 bodyPos = bt->position();
    Quaternion bodyRot = bt->rotation();
    Quaternion inv = Quaternion::Inverse(bodyRot);
    // Centre of mass: authored, or the volume-weighted centre of the shapes.
    std::vector<Vector3> localCenters;
    Vector3 weighted;
    float total = 0;
    for (PhysicsCollider* c : b.children) {
      Collider* col = c->raw;
      Vector3 local = inv * (col->transform()->TransformPoint(col->Shape().center) - bodyPos);
      localCenters.push_back(local);
      // A mesh has volume 0 and still needs some weight. With volumes 1 at (0, 0, 0) and 3 at (4,
      // 0, 0) the centre comes out at (12 / 4, 0, 0) = (3, 0, 0).
      float w = std::max(c->volume, 1e-6f);
      weighted += local * w;
      total += w;
    }
    b.com = rb->centerOfMassSet_ ? rb->centerOfMass_ : (total > 0 ? weighted / total : Vector3::Zero());
    if (!Finite(b.com)) b.com = Vector3::Zero();
    // The false leaves out the compound's inner tree; children are tried one by one.
    b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children.size()));
    for (size_t i = 0; i < b.children.size(); ++i) {
      PhysicsCollider* c = b.children[i];
      Quaternion localRot = inv * c->raw->transform()->rotation();
      btTransform local(ToBt(localRot), ToBt(localCenters[i] - b.com));
      if (!Finite(local)) local = btTransform::getIdentity();  // reported when it moved there
      b.compound->addChildShape(local, c->shape.get());
      // Children are added in list order, so child i of the compound is b.children[i]. Contact and
      // ray lookups depend on the two staying in step.
      c->childIndex = static_cast<int>(i);
      // The difference between the two versions is stored, so a change that raises both by the
      // same amount does not look like a moved child. With child 12 and body 5 it is 7; after both
      // rise by 3 it is still 7, but if the child alone goes to 13 it is 8.
      c->localVersion = c->raw->transform()->Version() - bt->Version();
    }
    btCollisionShape* shape = b.compound.get();
    btVector3 inertia(0, 0, 0);
    b.direct = false;
    if (b.children.size() == 1) {
      // The usual crate: skip the compound, which costs Bullet a level of collision work per pair.
      const btTransform& only = b.compound->getChildTransform(0);
      // The child must sit on the centre of mass and be unrotated, because a bare shape has no
      // offset of its own. The absolute value is taken since q and -q are the same rotation. An
      // authored centre of mass away from the shape's centre keeps the compound.
      if (only.getOrigin().length2() < 1e-12f && std::fabs(only.getRotation().w()) > 1.0f - 1e-7f &&
          b.children[0]->shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        b.direct = true;
        shape = b.children[0]->shape.get();
      }
    }
    if (b.direct) {
      shape->calculateLocalInertia(rb->mass_, inertia);
    } else if (b.children.empty()) {
      if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
      shape = b.empty.get();
      float i = rb->mass_ * 0.1f;  // a solid ball of about half a metre
      inertia = btVector3(i, i, i);
    } else {
      b.compound->calculateLocalInertia(rb->mass_, inertia);
    }
    // The stored velocities seed the body when it is first made. On later rebuilds Bullet's body
    // is kept and carries its present velocity on.
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, shape, inertia);
      info.m_friction = kDefaultFriction;
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setUserPointer(&b);
      b.body->setUserIndex(kPhysicsBodyObject);
      b.body->setLinearVelocity(ToBt(rb->velocity_));
      b.body->setAngularVelocity(ToBt(rb->angularVelocity_));
    } else {
      b.body->setCollisionShape(shape);
    }
    ApplyBodySettings(b, inertia);
    btTransform pose = BodyWorld(b);
    // Both transforms are set, so the jump to the new pose is not taken for movement. The pose is
    // also the first one WriteBack can fall back on.
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.lastGood = pose;
    b.layer = rb->gameObject()->layer();
    // A body without colliders stands on its object's layer. Otherwise the layers of its colliders
    // count: children on 0 and 10 give 1 + 1024 = 1025. This is filled in before the body is
    // added, since the pair filter reads it as overlaps are found.
    b.layerBits = b.children.empty() ? 1u << (b.layer & 31) : 0u;
    for (PhysicsCollider* c : b.children) b.layerBits |= 1u << (c->layer & 31);
    world.addRigidBody(b.body.get(), -1, -1);
    // addRigidBody sets the world's gravity on bodies; undo it for those without.
    if (!rb->useGravity_ || rb->isKinematic_) b.body->setGravity(btVector3(0, 0, 0));
    b.active = true;
    b.shapeDirty = false;
    b.revision = rb->revision_;
    b.writtenVersion = bt->Version();
    // Joint frames are stored relative to the centre of mass, which may just have moved, so the
    // joints are taken off and have to be built again.
    for (auto& j : joints)
      if (j->a == &b || j->b == &b) RemoveConstraint(*j);
  }

  // Whether a collider's scale moved since it was built: its shape is built at that scale. Asked twice a step, it
  // compares scales again only after the transform or an ancestor changed.
  static bool ScaleMoved(PhysicsCollider& c, Collider* col) {
    // These two roles have no shape built at a scale, so there is nothing to compare.
    if (c.role == PhysicsCollider::Role::Off || c.role == PhysicsCollider::Role::Wheel) return false;
    uint64_t v = col->transform()->Version();
    if (v == c.poseVersion || v == c.scaleVersion) return false;
    if (col->transform()->lossyScale() != c.scale) return true;
    c.scaleVersion = v;
    return false;
  }

  // Brings one collider to the role it should have now.
  void SyncCollider(PhysicsCollider& c, Collider* col) {
    PhysicsBody* body = nullptr;
    PhysicsCollider::Role role = DesiredRole(c, col, body);
    // Any one of these differences means detaching and attaching again. Setting a collider's
    // revision to UINT32_MAX elsewhere works through this comparison.
    bool changed =
        role != c.role || body != c.body || c.revision != col->revision_ || c.layer != col->gameObject()->layer();
    if (!changed) changed = ScaleMoved(c, col);
    if (!changed) return;
    bool wasOn = c.role != PhysicsCollider::Role::Off;
    Detach(c);
    // A collider that changes from one live role to another keeps its pairs, and the next
    // GatherContacts settles them. One that goes off will not be found there, so its exits are
    // queued here, to be sent by DeliverPending once it is safe to run callbacks.
    if (wasOn && role == PhysicsCollider::Role::Off) DropPairs(c, true, false);
    Attach(c, col, role, body);
    if (wasOn && c.role == PhysicsCollider::Role::Off) DropPairs(c, true, false);
    // Refused for now (no usable size, or a non-finite pose): tried again at every sync, as it may be moved back.
    c.retry = c.role != role;
  }

  // Brings Bullet's objects in line with the components. The order is fixed: bodies first, as
  // colliders choose among live ones; then colliders, which fill the bodies' lists; then rebuilds,
  // which need those lists; then joints, which need active bodies; then the erasing of dead
  // entries, when no loop is running over them. It runs no callbacks itself but may queue exits.
  void Sync() {
    // A collider's role, body and layer follow from its components, revisions, parents, activity and layers: while
    // none of those changed anywhere since the last sync, only scales are looked at again.
    const uint64_t hierarchy = HierarchyEpoch(), activity = ActivityEpoch(), scales = ScaleEpoch();
    bool everything = structureDirty || hierarchy != syncedHierarchy || activity != syncedActivity;
    // Bodies: gone, switched off, or changed settings.
    for (auto& up : bodies) {
      PhysicsBody& b = *up;
      if (b.dead) continue;
      Rigidbody* rb = b.ref.Get();
      if (!rb) {
        KillBody(b);
        everything = true;
        continue;
      }
      bool want = rb->gameObject()->activeInHierarchy();
      if (!want) {
        if (b.active) {
          world.removeRigidBody(b.body.get());
          b.active = false;
          // The entry is kept while its object is inactive. The flag makes the rebuild loop put
          // the body back when the object becomes active again.
          b.shapeDirty = true;
          everything = true;
          for (auto& j : joints)
            if (j->a == &b || j->b == &b) RemoveConstraint(*j);
        }
        continue;
      }
      if (b.revision != rb->revision_ || b.layer != rb->gameObject()->layer()) b.shapeDirty = true;
    }
    // Colliders: where each one belongs now. A collider freed, changed or moved to another place in the hierarchy
    // dirties the structure or the epochs; with those, no collider waiting to retry and no scale set anywhere since
    // the last sync, none has anything to change.
    if (everything || retrying || scales != syncedScales) {
      retrying = false;
      for (auto& up : colliders) {
        PhysicsCollider& c = *up;
        if (c.dead) continue;
        Collider* col = c.ref.Get();
        if (!col) {
          // The component is already gone and cannot be told, so only the other side gets an exit.
          DropPairs(c, false, false);
          KillCollider(c);
          continue;
        }
        if (everything || c.retry || ScaleMoved(c, col)) SyncCollider(c, col);
        retrying = retrying || c.retry;
      }
    }
    // Bodies whose shape or settings changed.
    for (auto& up : bodies) {
      PhysicsBody& b = *up;
      if (b.dead || !b.shapeDirty) continue;
      Rigidbody* rb = b.ref.Get();
      if (!rb || !rb->gameObject()->activeInHierarchy()) continue;
      RebuildBody(b);
    }
    SyncJoints();
    if (needsCompaction) Compact();
    structureDirty = false;
    syncedHierarchy = hierarchy;
    syncedActivity = activity;
    syncedScales = scales;
  }

  void Compact() {
    needsCompaction = false;
    // Only here are entries freed. Dead colliders have left their bodies, pairs and ray lists by
    // then, and dead bodies have cleared the links that pointed to them.
    colliders.erase(std::remove_if(colliders.begin(), colliders.end(), [](auto& c) { return c->dead; }),
                    colliders.end());
    bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [](auto& b) { return b->dead; }), bodies.end());
    joints.erase(std::remove_if(joints.begin(), joints.end(), [](auto& j) { return j->dead; }), joints.end());
  }

  // ---- joints ---------------------------------------------------------------------------------------------------
  void SyncJoints() {
    for (auto& up : joints) {
      PhysicsJoint& j = *up;
      if (j.dead) continue;
      Joint* jt = j.ref.Get();
      if (!jt) {
        RemoveConstraint(j);
        j.dead = true;
        needsCompaction = true;
        continue;
      }
      Rigidbody* connected = jt->connectedBody_.Get();
      // A nonzero generation tells a reference that once named something from one that was never
      // set. Resetting it makes the joint look like one without a connected body from now on.
      if (j.hadConnected && !connected && jt->connectedBody_.GetHandle().generation != 0) {
        // The connected body was destroyed: hold to the world from here, as with no connected body.
        if (!j.reportedLost)
          Log::Error("Joint on '" + NameOf(jt) + "' lost its connected body (destroyed); it now holds to the world",
                     NameOf(jt));
        j.reportedLost = true;
        jt->connectedBody_.Reset();
      }
      PhysicsBody* a = BodyEntryOf(jt->GetComponent<Rigidbody>());
      PhysicsBody* b = connected ? BodyEntryOf(connected) : nullptr;
      // Both ends must be active in the world. While one is off the constraint is removed and the
      // entry waits; a missing constraint is then enough to have it built when both are back.
      bool wantOn = a && a->active && jt->gameObject()->activeInHierarchy() && (!connected || (b && b->active));
      bool changed = j.revision != jt->revision_ || j.a != a || j.b != b ||
                     !(j.connected.GetHandle() == jt->connectedBody_.GetHandle());
      if (!wantOn) {
        if (j.constraint) RemoveConstraint(j);
        continue;
      }
      if (!changed && j.constraint) continue;
      BuildJoint(j, jt, a, b);
    }
  }

  // The pose a body steps from: a body game code moved since the last step (a hitch that puts a truck onto its
  // trailer, then connects them) is only pushed to Bullet after the joints are built, so its frame must come from
  // the transform, not from Bullet's stale pose.
  btTransform PoseThisStep(const PhysicsBody& b) const {
    // A version that differs from the one last written means the transform was moved from outside
    // the simulation.
    if (b.raw->transform()->Version() != b.writtenVersion) {
      btTransform pose = BodyWorld(b);
      if (Finite(pose)) return pose;
    }
    return b.body->getWorldTransform();
  }

  void BuildJoint(PhysicsJoint& j, Joint* jt, PhysicsBody* own, PhysicsBody* other) {
    RemoveConstraint(j);
    Transform* t = jt->transform();
    Vector3 anchorWorld = t->TransformPoint(jt->anchor_);
    Vector3 axis = t->TransformDirection(jt->axis_.SqrMagnitude() > 1e-12f ? jt->axis_.Normalized() : Vector3::Right());
    btVector3 x = ToBt(axis).normalized();
    btVector3 yHint = ToBt(Vector3::Up());
    if (auto* cj = dynamic_cast<CharacterJoint*>(jt)) yHint = ToBt(t->TransformDirection(cj->swingAxis()));
    // Takes the part along x out of the hint, which leaves a direction at right angles to the
    // joint axis. If the hint runs along the axis nothing is left, and Bullet is asked for some
    // perpendicular direction instead.
    btVector3 y = yHint - x * x.dot(yHint);
    if (y.length2() < 1e-8f) {
      btVector3 unused;
      btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    // btMatrix3x3 takes its values row by row, so x, y and z end up as columns: the joint axis is
    // the frame's x axis.
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    btTransform frameWorld(basis, ToBt(anchorWorld));
    btRigidBody& bodyB = *own->body;
    // Without a connected body the joint is tied to Bullet's fixed body, which sits at the world
    // origin, so its frame is the world frame itself.
    btRigidBody& bodyA = other ? *other->body : btTypedConstraint::getFixedBody();
    btTransform frameInA = other ? PoseThisStep(*other).inverse() * frameWorld : frameWorld;
    btTransform frameInB = PoseThisStep(*own).inverse() * frameWorld;
    j.frameA = frameInA;
    j.frameB = frameInB;
    if (auto* hinge = dynamic_cast<HingeJoint*>(jt)) {
      // Bullet hinges turn about the frames' z axis.
      btMatrix3x3 hb(y.x(), z.x(), x.x(), y.y(), z.y(), x.y(), y.z(), z.z(), x.z());
      btTransform hw(hb, ToBt(anchorWorld));
      btTransform hA = other ? other->body->getWorldTransform().inverse() * hw : hw;
      btTransform hB = own->body->getWorldTransform().inverse() * hw;
      auto c = std::make_unique<btHingeConstraint>(bodyA, bodyB, hA, hB, false);
      if (hinge->useLimits())
        // Bullet measures the angle the other way round (see HingeJoint::angle).
        c->setLimit(-hinge->limits().max * Mathf::Deg2Rad, -hinge->limits().min * Mathf::Deg2Rad, 0.9f, 0.3f, 1.0f);
      if (hinge->useMotor())
        c->enableAngularMotor(true, -hinge->motor().targetVelocity * Mathf::Deg2Rad, hinge->motor().force * lastDt);
      j.constraint = std::move(c);
    } else {
      auto c = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameInA, frameInB, RO_XYZ);
      // Equal lower and upper limits lock an axis, so the anchors are held together in all three
      // directions.
      c->setLinearLowerLimit(btVector3(0, 0, 0));
      c->setLinearUpperLimit(btVector3(0, 0, 0));
      if (auto* cj = dynamic_cast<CharacterJoint*>(jt)) {
        float lo = cj->lowTwistLimit().limit * Mathf::Deg2Rad, hi = cj->highTwistLimit().limit * Mathf::Deg2Rad;
        float s1 = std::fabs(cj->swing1Limit().limit) * Mathf::Deg2Rad;
        float s2 = std::fabs(cj->swing2Limit().limit) * Mathf::Deg2Rad;
        // Twist is about the frame's x axis and the two swings about y and z. The twist limits are
        // sorted, since an upper limit below the lower one would mean a free axis to Bullet; a
        // swing limit of 30 allows -30 to 30.
        c->setAngularLowerLimit(btVector3(std::min(lo, hi), -s1, -s2));
        c->setAngularUpperLimit(btVector3(std::max(lo, hi), s1, s2));
      } else {
        c->setAngularLowerLimit(btVector3(0, 0, 0));
        c->setAngularUpperLimit(btVector3(0, 0, 0));
      }
      j.constraint = std::move(c);
    }
    // Bullet's second argument switches collisions between the joined bodies off, hence the
    // negation.
    world.addConstraint(j.constraint.get(), !jt->enableCollision_);
    j.a = own;
    j.b = other;
    j.connected = jt->connectedBody_;
    j.hadConnected = other != nullptr;
    j.revision = jt->revision_;
    // A sleeping body would ignore the new constraint until something else woke it.
    own->body->activate(true);
    if (other) other->body->activate(true);
  }

  // ---- poses ----------------------------------------------------------------------------------------------------
  void SyncPoses() {
    for (auto& up : bodies) {
      PhysicsBody& b = *up;
      if (!b.active) continue;
      Transform* t = b.raw->transform();
      uint64_t v = t->Version();
      if (v != b.writtenVersion) {
        btTransform pose = BodyWorld(b);
        if (!Finite(pose)) {
          // Game code put the transform somewhere impossible: the body stays where it was.
          Log::Error("Rigidbody on '" + NameOf(b.raw) + "' was moved to a non-finite pose; it stays where it was",
                     NameOf(b.raw));
          // Writes Bullet's last pose back into the transform, so that the two agree again and the
          // next step does not report the same error.
          btTransform last = b.body->getWorldTransform();
          Quaternion r = FromBt(last.getRotation()).Normalized();
          t->SetPositionAndRotation(FromBt(last.getOrigin()) - r * b.com, r);
          b.writtenVersion = t->Version();
          continue;
        }
        b.body->setWorldTransform(pose);
        // A dynamic body is teleported, so its interpolation pose moves along. For a kinematic
        // body that pose is left behind, because Bullet takes the body's velocity from the
        // difference between the two and passes it on to what it touches.
        if (!b.raw->isKinematic_) {
          b.body->setInterpolationWorldTransform(pose);
          b.body->activate(true);
        }
        b.writtenVersion = v;
      }
      bool childMoved = false;
      for (PhysicsCollider* c : b.children) {
        uint64_t local = c->raw->transform()->Version() - v;
        if (local == c->localVersion) continue;
        // Stored before the pose is checked, so a child left at a non-finite pose is reported once
        // per change and not at each step.
        c->localVersion = local;
        Quaternion inv = Quaternion::Inverse(t->rotation());
        Vector3 p = inv * (c->raw->transform()->TransformPoint(c->raw->Shape().center) - t->position()) - b.com;
        Quaternion r = inv * c->raw->transform()->rotation();
        btTransform childPose(ToBt(r), ToBt(p));
        if (!Finite(childPose)) {
          Log::Error(std::string(c->raw->GetType().Name()) + " on '" + NameOf(c->raw) +
                         "' was moved to a non-finite pose; it stays where it was",
                     NameOf(c->raw));
          continue;
        }
        if (b.direct) {
          b.shapeDirty = true;  // no longer centred: needs the compound
          continue;
        }
        // The false leaves the bounds alone for now; they are recalculated once below, after the
        // last moved child.
        b.compound->updateChildTransform(c->childIndex, childPose, false);
        childMoved = true;
      }
      if (childMoved) {
        b.compound->recalculateLocalAabb();
        world.updateSingleAabb(b.body.get());
      }
      if (b.shapeDirty) RebuildBody(b);
    }
    for (auto& up : colliders) {
      PhysicsCollider& c = *up;
      if (!c.object) continue;
      Transform* t = c.raw->transform();
      uint64_t v = t->Version();
      if (v == c.poseVersion) continue;
      c.poseVersion = v;
      btTransform pose = ColliderWorld(c.raw, c.raw->Shape());
      if (!Finite(pose)) {
        Log::Error(std::string(c.raw->GetType().Name()) + " on '" + NameOf(c.raw) +
                       "' was moved to a non-finite pose; it stays where it was",
                   NameOf(c.raw));
        continue;
      }
      c.object->setWorldTransform(pose);
      // The broadphase box is brought up to date first, as the ray tree's leaf is a copy of that
      // volume. A leaf left at the old place would make rays miss the collider.
      world.updateSingleAabb(c.object.get());
      if (c.rayLeaf) {
        btDbvtVolume volume = BroadphaseVolume(c.object.get());
        rayStatics[static_cast<size_t>(c.rayTree)].tree.update(c.rayLeaf, volume);
      }
    }
  }

  void ApplyForces(float dt) {
    // Moving bodies' poses here changes no broadphase volume (the step does that), so the wheels' rays share one run.
    BeginRayRun();
    ApplyBodyForces(dt);
    EndRayRun();
  }

  void ApplyBodyForces(float dt) {
    for (auto& up : bodies) {
      PhysicsBody& b = *up;
      if (!b.active) continue;
      Rigidbody* rb = b.raw;
      btRigidBody* body = b.body.get();
      // Targets set for this step are used once. One that was not given is filled from the
      // transform, so moving does not turn the body and turning does not move it.
      if (b.hasMovePosition || b.hasMoveRotation) {
        Transform* t = rb->transform();
        Vector3 p = b.hasMovePosition ? b.movePosition : t->position();
        Quaternion r = b.hasMoveRotation ? b.moveRotation : t->rotation();
        btTransform pose(ToBt(r), ToBt(p + r * b.com));
        body->setWorldTransform(pose);
        if (!rb->isKinematic_) body->setInterpolationWorldTransform(pose);
        body->activate(true);
        b.hasMovePosition = b.hasMoveRotation = false;
        // Kinematic bodies are otherwise skipped by WriteBack, which would leave the transform
        // behind the body.
        b.movedByTarget = true;
      }
      if (rb->isKinematic_) {
        // Forces gathered while a body is kinematic are thrown away, so they do not hit it all at
        // once when it becomes dynamic.
        b.force = b.torque = btVector3(0, 0, 0);
        continue;
      }
      if (!b.force.isZero() || !b.torque.isZero()) {
        body->applyCentralForce(b.force);
        body->applyTorque(b.torque);
        body->activate(true);
        b.force = b.torque = btVector3(0, 0, 0);
      }
      // Scales the velocity down by a share per second: drag 1 at 0.02 s leaves 0.98 of it. The
      // floor at 0 keeps a large drag from reversing the motion, as 60 * 0.02 would give -0.2.
      if (rb->drag_ > 0) body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1 - rb->drag_ * dt));
      if (rb->angularDrag_ > 0)
        body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1 - rb->angularDrag_ * dt));
      if (!b.wheels.empty()) StepWheels(b, dt);
    }
  }

  // ---- wheels ---------------------------------------------------------------------------------------------------
  void StepWheels(PhysicsBody& b, float dt) {
    Rigidbody* rb = b.raw;
    btRigidBody* body = b.body.get();
    size_t live = 0;
    bool driven = false;
    for (PhysicsCollider* c : b.wheels) {
      auto* w = static_cast<WheelCollider*>(c->raw);
      ++live;
      if (w->motorTorque_ != 0 || w->brakeTorque_ != 0 || w->steerAngle_ != 0) driven = true;
    }
    if (live == 0) return;
    if (driven) body->activate(true);
    // A parked car may sleep: with no torque and no steering it is left alone, and the wheels keep
    // their last state.
    if (!body->isActive()) return;
    float g = rb->useGravity_ ? world.getGravity().length() : 0.0f;
    // A body of 1200 on four wheels gives each one 300.
    float share = rb->mass_ / static_cast<float>(live);
    btVector3 comWorld = body->getCenterOfMassPosition();
    for (PhysicsCollider* c : b.wheels) {
      auto* w = static_cast<WheelCollider*>(c->raw);
      Transform* t = w->transform();
      Vector3 up = t->up();
      Vector3 top = t->TransformPoint(w->center_);
      float travel = std::max(0.0f, w->suspensionDistance_);
      // The ray starts at the top of the suspension and must reach the bottom of a fully extended
      // wheel: travel 0.3 and radius 0.35 make 0.65.
      float reach = travel + w->radius_;
      RaycastHit hit;
      bool grounded = reach > 0 && RayExcluding(top, -up, reach, &hit, body, b.layer);
      w->wasGrounded_ = w->grounded_;
      w->grounded_ = grounded;
      // The inertia of a solid disc. Mass 20 and radius 0.35 give 0.5 * 20 * 0.1225 = 1.225; the
      // floor keeps the divisions below from blowing up for a tiny wheel.
      float wheelInertia = std::max(0.5f * w->mass_ * w->radius_ * w->radius_, 1e-3f);
      float omega = w->rpm_ * 2.0f * Mathf::PI / 60.0f;
      if (!grounded) {
        w->compression_ = 0;
        w->hit_ = WheelHit{};
        omega += w->motorTorque_ / wheelInertia * dt;
        float brake = w->brakeTorque_ / wheelInertia * dt;
        // Brakes take speed off and stop at zero; without the comparison a strong brake would spin
        // the wheel backwards.
        omega = std::fabs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
        omega *= std::max(0.0f, 1 - w->wheelDampingRate_ * dt);
        w->rpm_ = omega * 60.0f / (2.0f * Mathf::PI);
        // One turn per minute is 6 degrees per second, so 60 rpm over 0.02 s adds 7.2 degrees. The
        // angle is wrapped at 360 to keep its precision.
        w->spinAngle_ = Mathf::Repeat(w->spinAngle_ + w->rpm_ * 6.0f * dt, 360.0f);
        continue;
      }
      // With a hit at 0.5, radius 0.35 and travel 0.3, the spring is extended by 0.15 and so
      // compressed by 0.15. A hit nearer than the radius counts as fully compressed.
      float extension = std::clamp(hit.distance - w->radius_, 0.0f, travel);
      float compression = travel - extension;
      // In the first step on the ground there is no earlier compression to compare with. Taking it
      // as 0 would read as 0.15 / 0.02 = 7.5 m/s and fire the damper like a blow.
      float compressionSpeed = w->wasGrounded_ ? (compression - w->compression_) / dt : 0.0f;
      w->compression_ = compression;
      const JointSpring& spring = w->suspensionSpring_;
      // The wheel's share of the weight is carried outright and the spring adds only the deviation
      // from its target. At rest on the target a share of 300 gives 300 * 9.81 = 2943. The clamp
      // below keeps the suspension from pulling the car to the ground.
      float load =
          share * g + spring.spring * (compression - spring.targetPosition * travel) + spring.damper * compressionSpeed;
      load = std::max(0.0f, load);
      Vector3 n = hit.normal;
      Vector3 wheelCenter = top - up * extension;
      Quaternion steer = t->rotation() * Quaternion::Euler(0, w->steerAngle_, 0);
      Vector3 fwd = steer * Vector3::Forward();
      // Flattened onto the ground, so that drive does not lift the car or press it down on a
      // slope. If the wheel points straight along the normal nothing is left, and the transform's
      // forward is used.
      fwd = (fwd - n * Vector3::Dot(fwd, n));
      if (fwd.SqrMagnitude() < 1e-8f) fwd = t->forward();
      fwd = fwd.Normalized();
      Vector3 side = Vector3::Cross(n, fwd).Normalized();
      // Friction is measured and applied at the wheel's centre: a car that rolls on its springs does not slide.
      Vector3 v = FromBt(body->getVelocityInLocalPoint(ToBt(wheelCenter) - comWorld));
      float vf = Vector3::Dot(v, fwd);
      float vs = Vector3::Dot(v, side);
      // Longitudinal: drive, then brakes that stop but never reverse the wheel.
      float drive = w->motorTorque_ / std::max(w->radius_, 1e-3f);
      float brakeMax = w->brakeTorque_ / std::max(w->radius_, 1e-3f);
      // Cancelling a wheel's slip fully in one step over-corrects the body's turning (the wheels share it); half
      // of it per step settles without ringing.
      float stopForce = 0.5f * std::fabs(vf) * share / dt;
      float brake = -std::copysign(std::min(brakeMax, stopForce), vf);
      // copysign gives a full brake force even for a speed of zero, which would push a standing
      // car.
      if (vf == 0) brake = 0;
      float longitudinal = drive + brake;
      // Rolling resistance keeps a free-rolling car from coasting for ever.
      longitudinal -= std::copysign(std::min(0.015f * load, stopForce), vf) * (vf != 0 ? 1.0f : 0.0f);
      float gripF = w->forwardFriction_.extremumValue * w->forwardFriction_.stiffness * load;
      float gripS = w->sidewaysFriction_.extremumValue * w->sidewaysFriction_.stiffness * load;
      // The force that would take out half the side slip, held within what the tyre can carry.
      // Beyond gripS the car drifts. Forward and side forces are limited separately.
      float sideways = std::clamp(-0.5f * vs * share / dt, -gripS, gripS);
      float forwardForce = std::clamp(longitudinal, -gripF, gripF);
      Vector3 force = n * load + fwd * forwardForce + side * sideways;
      // A broken transform or setting must not reach the body, where one NaN would spread to its
      // pose.
      if (!Finite(force)) continue;
      body->applyForce(ToBt(n * load), ToBt(wheelCenter) - comWorld);
      body->applyForce(ToBt(fwd * forwardForce + side * sideways), ToBt(wheelCenter) - comWorld);
      // The wheel rolls with the ground; what the grip could not take spins it further.
      float rollOmega = vf / std::max(w->radius_, 1e-3f);
      float excess = longitudinal - forwardForce;
      // With 2000 of force beyond the grip, radius 0.35, inertia 1.225 and a step of 0.02 s, the
      // wheel turns 2000 * 0.35 / 1.225 * 0.02 = 11.4 rad/s faster than the road asks.
      omega = rollOmega + excess * w->radius_ / wheelInertia * dt;
      w->rpm_ = omega * 60.0f / (2.0f * Mathf::PI);
      w->spinAngle_ = Mathf::Repeat(w->spinAngle_ + w->rpm_ * 6.0f * dt, 360.0f);
      WheelHit& wh = w->hit_;
      wh.point = hit.point;
      wh.normal = n;
      wh.forwardDir = fwd;
      wh.sidewaysDir = side;
      wh.force = load;
      // The divisor is at least 1 m/s, so a car that barely moves does not report huge slip. The
      // side slip is an angle in radians, with a floor of 0.1 m/s for the same reason.
      wh.forwardSlip = (omega * w->radius_ - vf) / std::max(std::fabs(vf), 1.0f);
      wh.sidewaysSlip = std::atan2(vs, std::max(std::fabs(vf), 0.1f));
      wh.collider = hit.collider;
    }
  }

  // ---- after the step -------------------------------------------------------------------------------------------
  void WriteBack() {
    for (auto& up : bodies) {
      PhysicsBody& b = *up;
      if (!b.active) continue;
      btRigidBody* body = b.body.get();
      if (b.raw->isKinematic_) {
        if (!b.movedByTarget) continue;
        b.movedByTarget = false;
      } else if (!body->isActive()) {
        continue;
      }
      btTransform pose = body->getWorldTransform();
      if (!Finite(pose) || !std::isfinite(body->getLinearVelocity().length2()) ||
          !std::isfinite(body->getAngularVelocity().length2())) {
        if (!b.reportedDiverged)
          Log::Error(
              "Rigidbody on '" + NameOf(b.raw) + "' reached a non-finite pose or velocity; it was put back and stopped",
              NameOf(b.raw));
        b.reportedDiverged = true;
        // The last finite pose is restored and both velocities are cleared; keeping either
        // velocity could throw the body out again in the next step.
        pose = b.lastGood;
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
      }
      b.lastGood = pose;
      float maxW = b.raw->maxAngularVelocity_;
      btVector3 w = body->getAngularVelocity();
      // Shortens the turning speed without changing its axis: a speed of 10 with a limit of 7 is
      // multiplied by 0.7.
      if (!b.raw->isKinematic_ && w.length2() > maxW * maxW) body->setAngularVelocity(w * (maxW / w.length()));
      Quaternion r = FromBt(pose.getRotation()).Normalized();
      Vector3 p = FromBt(pose.getOrigin()) - r * b.com;
      Transform* t = b.raw->transform();
      t->SetPositionAndRotation(p, r);
      // SetPositionAndRotation may raise the version, so it is read afterwards. Otherwise
      // SyncPoses would take the simulation's own write for a move by game code.
      b.writtenVersion = t->Version();
    }
  }

  // Describes a contact as `receiver` sees it. The relative velocity is the other side's minus its
  // own, with 0 for a side without a body, and is read after the step, so it is the speed left
  // once the contact has been resolved.
  Collision MakeCollision(PhysicsCollider* receiver, PhysicsCollider* other, std::vector<ContactPoint> seen) {
    Collision col;
    col.collider = Ref<Collider>(other->raw);
    Rigidbody* otherBody = other->body ? other->body->raw : nullptr;
    col.rigidbody = Ref<Rigidbody>(otherBody);
    Vector3 vr = receiver->body && receiver->body->body ? FromBt(receiver->body->body->getLinearVelocity()) : Vector3();
    Vector3 vo = other->body && other->body->body ? FromBt(other->body->body->getLinearVelocity()) : Vector3();
    col.relativeVelocity = vo - vr;
    col.contacts = std::move(seen);
    return col;
  }

  // Only components whose class takes a trigger or collision callback react to contacts (the engine's own
  // components ignore them), so pairs between objects without one cost no events.
  static bool TakesContacts(const GameObject* g) {
    for (auto& c : g->Components())
      if (c->ExactType().ContactCallbacks() != 0) return true;
    return false;
  }
  static bool Listens(PhysicsCollider* c) {
    uint64_t epoch = HierarchyEpoch();
    // The answer depends on the components of two objects, the collider's and its body's. The
    // epoch covers component changes, and the body is compared because the entry may have been
    // attached to another one.
    if (c->listensEpoch == epoch && c->listensBody == c->body) return c->listens;
    GameObject* own = c->raw->gameObject();
    PhysicsBody* b = c->body;
    c->listens =
        TakesContacts(own) || (b && b->raw && b->raw->gameObject() != own && TakesContacts(b->raw->gameObject()));
    c->listensEpoch = epoch;
    c->listensBody = b;
    return c->listens;
  }

  // Whether the collider a contact point on `o` belongs to depends on the point (a body of several colliders).
  static bool ByPoint(const btCollisionObject* o) {
    return o->getUserIndex() == kPhysicsBodyObject && static_cast<PhysicsBody*>(o->getUserPointer())->children.size() > 1;
  }

  static bool IsDynamic(const PhysicsCollider* c) {
    return c->role == PhysicsCollider::Role::Child && c->body && !c->body->raw->isKinematic_;
  }

  // Turns this step's contact points into sorted pairs, compares them with the previous step's and
  // queues the events. It runs no callbacks, so the manifolds and entries stay unchanged
  // throughout. It must follow WriteBack in the step, so that callbacks sent later see the new
  // transforms.
  void GatherContacts() {
    touching.clear();
    // A manifold's points mostly name one pair, so a pair is noted once per run of points; the runs of one pair
    // are merged after sorting.
    size_t last = SIZE_MAX;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      int points = m->getNumContacts();
      if (points == 0) continue;
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      // Unless a side is a body of several colliders, every point of the manifold names the same pair.
      const bool onePair = !ByPoint(o0) && !ByPoint(o1);
      for (int k = 0; k < points; ++k) {
        const btManifoldPoint& pt = m->getContactPoint(k);
        PhysicsCollider* c0 = ResolveCollider(o0, pt.m_index0);
        PhysicsCollider* c1 = ResolveCollider(o1, pt.m_index1);
        if (!c0 || !c1 || c0 == c1 || c0->dead || c1->dead) continue;
        if (c0->role == PhysicsCollider::Role::Off || c1->role == PhysicsCollider::Role::Off) continue;
        bool trigger = c0->role == PhysicsCollider::Role::Trigger || c1->role == PhysicsCollider::Role::Trigger;
        if (trigger) {
          // Bullet also keeps points of shapes that are near but apart. A trigger needs real
          // overlap, while solid shapes count within 0.01, since resting bodies hover slightly
          // above or below zero.
          if (pt.getDistance() > 0) continue;
        } else {
          if (pt.getDistance() > kContactSlop) continue;
          // Two solid colliders report a collision only if one belongs to a body that physics
          // moves. Characters and kinematic bodies touching the level give none.
          if (!IsDynamic(c0) && !IsDynamic(c1)) continue;
        }
        bool swap = c1->id < c0->id;
        PhysicsCollider* a = swap ? c1 : c0;
        PhysicsCollider* b = swap ? c0 : c1;
        ColliderPairKey key{a->id, b->id};
        if (last == SIZE_MAX || !(touching[last].key == key)) {
          last = touching.size();
          PairState& fresh = touching.emplace_back();
          fresh.key = key;
          fresh.a = a;
          fresh.b = b;
          fresh.trigger = trigger;
          fresh.listenA = Listens(a);
          fresh.listenB = Listens(b);
        }
        PairState& p = touching[last];
        if (!trigger && (p.listenA || p.listenB)) {
          ContactPoint cp;
          Vector3 pa = FromBt(pt.getPositionWorldOnA()), pb = FromBt(pt.getPositionWorldOnB());
          cp.point = (pa + pb) * 0.5f;
          // Bullet's normal points from body 1 towards body 0.
          Vector3 n = FromBt(pt.m_normalWorldOnB);
          // Seen from a, the collider with the lower id, the normal points towards a. When the two
          // were swapped that is the opposite of what Bullet reports. Receiver b gets its own
          // turned copy when the events are made.
          cp.normal = swap ? -n : n;
          cp.separation = pt.getDistance();
          cp.thisCollider = Ref<Collider>(a->raw);
          cp.otherCollider = Ref<Collider>(b->raw);
          p.contacts.push_back(cp);
        }
        // A trigger pair keeps no points: once noted, the manifold's other points would only note it again.
        if (trigger && onePair) break;
      }
    }
    // Stable, so a pair's contacts stay in the order they were found.
    std::stable_sort(touching.begin(), touching.end(),
                     [](const PairState& x, const PairState& y) { return x.key < y.key; });
    // Folds neighbours with the same key together in place: (1,2), (1,2), (1,3) becomes two pairs,
    // the first with both sets of points. Nothing is moved onto itself, as that could empty its
    // contacts.
    size_t kept = 0;
    for (size_t i = 0; i < touching.size(); ++i) {
      if (kept > 0 && touching[kept - 1].key == touching[i].key) {
        std::vector<ContactPoint>& into = touching[kept - 1].contacts;
        std::vector<ContactPoint>& from = touching[i].contacts;
        into.insert(into.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
      } else {
        if (kept != i) touching[kept] = std::move(touching[i]);
        ++kept;
      }
    }
    touching.resize(kept);
    // `keep`: the pair's contacts are still wanted afterwards (a pair that stays reports them again at its exit).
    auto add = [&](Phase phase, PairState& p, bool keep) {
      if (p.listenA) {
        PendingEvent ea{phase, p.trigger, Ref<Collider>(p.a->raw), Ref<Collider>(p.b->raw), {}};
        if (!p.trigger)
          ea.collision = MakeCollision(
              p.a, p.b, keep || p.listenB ? p.contacts : std::vector<ContactPoint>(std::move(p.contacts)));
        pending.push_back(std::move(ea));
      }
      if (p.listenB) {
        PendingEvent eb{phase, p.trigger, Ref<Collider>(p.b->raw), Ref<Collider>(p.a->raw), {}};
        if (!p.trigger) {
          std::vector<ContactPoint> flipped = keep ? p.contacts : std::move(p.contacts);
          for (auto& cp : flipped) {
            cp.normal = -cp.normal;
            std::swap(cp.thisCollider, cp.otherCollider);
          }
          eb.collision = MakeCollision(p.b, p.a, std::move(flipped));
        }
        pending.push_back(std::move(eb));
      }
    };
    // Enter or stay for what touches now, then exits for what touched before, each in key order.
    size_t before = 0;
    for (PairState& p : touching) {
      while (before < pairs.size() && pairs[before].key < p.key) ++before;
      add(before < pairs.size() && pairs[before].key == p.key ? Phase::Stay : Phase::Enter, p, true);
    }
    size_t now = 0;
    for (PairState& p : pairs) {
      while (now < touching.size() && touching[now].key < p.key) ++now;
      if (now == touching.size() || !(touching[now].key == p.key)) add(Phase::Exit, p, false);
    }
    // The new pairs become the record for the next step, and the old vector is kept for its
    // storage.
    pairs.swap(touching);
  }

  void DeliverPending() {
    std::vector<PendingEvent> batch;
    // The queue is emptied before the first callback runs. Events that callbacks cause go into the
    // fresh queue and wait for the next delivery, so this loop cannot be disturbed or run for
    // ever.
    batch.swap(pending);
    for (auto& e : batch) {
      Collider* other = e.other.Get();
      if (!other) continue;
      DeliverOne(e, other);
    }
  }

  // To the receiving collider's object, and to its body's object when that is another one.
  void DeliverOne(PendingEvent& e, Collider* other) {
    Collider* self = e.self.Get();
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    // The entry is null when the collider is being removed or was not registered. The body is then
    // searched for without the cache.
    PhysicsCollider* entry = self->physics_;
    // On an active object every ancestor is active too: the collider's remembered body is the one it asks for.
    Rigidbody* body =
        entry && !entry->dead && own->activeInHierarchy() ? NearestBody(*entry, self) : self->attachedRigidbody();
    Ref<Collider> otherRef(other);
    SendTo(own, e, otherRef, entry ? &entry->ownReceivers : nullptr);
    if (body && body->gameObject() != own)
      SendTo(body->gameObject(), e, otherRef, entry ? &entry->bodyReceivers : nullptr);
  }

  // The object's receivers, from `cache` while no component was added or removed anywhere.
  static std::shared_ptr<const std::vector<ContactReceivers::Entry>> ReceiversOf(GameObject* g,
                                                                                 ContactReceivers* cache) {
    uint64_t epoch = HierarchyEpoch();
    ObjectRegistry::Handle handle = g->GetHandle();
    if (cache && cache->list && cache->epoch == epoch && cache->object == handle) return cache->list;
    // A new list is made instead of changing the old one, as a walk further up the stack may still
    // hold it.
    auto list = std::make_shared<std::vector<ContactReceivers::Entry>>();
    for (auto& c : g->Components())
      if (uint8_t bits = c->ExactType().ContactCallbacks()) list->push_back({Ref<Component>(c.get()), bits});
    if (cache) {
      cache->object = handle;
      cache->epoch = epoch;
      cache->list = list;
      cache->callbacks = 0;
      // The union of what the receivers take, so SendTo can turn away an unwanted callback with a
      // single test.
      for (const auto& r : *list) cache->callbacks |= r.callbacks;
    }
    return list;
  }

  static uint8_t CallbackOf(const PendingEvent& e) {
    switch (e.phase) {
      case Phase::Enter: return e.trigger ? kTriggerEnterCallback : kCollisionEnterCallback;
      case Phase::Stay: return e.trigger ? kTriggerStayCallback : kCollisionStayCallback;
      case Phase::Exit: break;
    }
    return e.trigger ? kTriggerExitCallback : kCollisionExitCallback;
  }

  static void SendTo(GameObject* g, PendingEvent& e, const Ref<Collider>& other, ContactReceivers* cache) {
    if (!g || !g->IsAlive() || !g->activeInHierarchy()) return;
    const uint8_t wanted = CallbackOf(e);
    // Known receivers none of which takes this callback (a trigger's stay, most often): the walk would call nothing.
    if (cache && cache->list && cache->epoch == HierarchyEpoch() && cache->object == g->GetHandle() &&
        !(cache->callbacks & wanted))
      return;
    // Held for the walk: callbacks may add or remove components, and one removed meanwhile is skipped.
    std::shared_ptr<const std::vector<ContactReceivers::Entry>> receivers = ReceiversOf(g, cache);
    for (const auto& r : *receivers) {
      if (!(r.callbacks & wanted)) continue;
      Component* c = r.component.Get();
      // Looked up again for each receiver, because the callback before may have destroyed the
      // other collider or this component.
      Collider* o = other.Get();
      if (!c || !o || !c->IsAlive() || !c->IsAwake()) continue;
      if (e.trigger) {
        switch (e.phase) {
          case Phase::Enter: c->OnTriggerEnter(o); break;
          case Phase::Stay: c->OnTriggerStay(o); break;
          case Phase::Exit: c->OnTriggerExit(o); break;
        }
      } else {
        switch (e.phase) {
          case Phase::Enter: c->OnCollisionEnter(e.collision); break;
          case Phase::Stay: c->OnCollisionStay(e.collision); break;
          case Phase::Exit: c->OnCollisionExit(e.collision); break;
        }
      }
    }
  }

  // ---- queries --------------------------------------------------------------------------------------------------
  struct Filter {
    int mask = -1;
    bool hitTriggers = true;
    const btCollisionObject* exclude = nullptr;
    bool Accept(const PhysicsCollider* c) const {
      if (!c || c->dead) return false;
      if (c->role == PhysicsCollider::Role::Off || c->role == PhysicsCollider::Role::Wheel) return false;
      if (c->role == PhysicsCollider::Role::Trigger && !hitTriggers) return false;
      if (!c->ref.Get()) return false;
      return (static_cast<uint32_t>(mask) >> (c->layer & 31)) & 1u;
    }
  };

  // Rays are cast here rather than through Bullet's ray test: that one loses precision on large boxes (a ground of
  // a few hundred metres is missed by short rays), so boxes and spheres are tested exactly and only other shapes go
  // to Bullet.
  struct RayHitInfo {
    PhysicsCollider* collider = nullptr;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
  };

  struct Candidates : btDbvt::ICollide {
    explicit Candidates(std::vector<const btCollisionObject*>& list) : objects(list) {}
    std::vector<const btCollisionObject*>& objects;
    void Process(const btDbvtNode* leaf) override {
      objects.push_back(static_cast<const btCollisionObject*>(leaf->data));
    }
  };

  struct SingleShapeRay : btCollisionWorld::RayResultCallback {
    // Starts above 1, the end of the ray, so a value still over 1 afterwards means nothing was
    // hit.
    float fraction = 2;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      if (r.m_hitFraction >= fraction) return m_closestHitFraction;
      btVector3 n =
          normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      if (n.length2() < 1e-12f) return m_closestHitFraction;  // started inside: not a hit
      fraction = r.m_hitFraction;
      m_closestHitFraction = fraction;
      normal = n.normalized();
      triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      return fraction;
    }
  };

  // The entering hit of the segment from..to with one leaf shape; false when it misses or starts inside.
  static bool RayLeaf(const btVector3& from, const btVector3& to, const btCollisionObject* owner,
                      const btCollisionShape* shape, const btTransform& pose, float& fraction, btVector3& normal,
                      int& triangle) {
    triangle = -1;
    int type = shape->getShapeType();
    if (type == BOX_SHAPE_PROXYTYPE) {
      btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      // The ray is taken into the box's own space, where the sides lie along the axes. Each axis
      // gives the span of the ray between two sides, and the ray hits where all three spans
      // overlap.
      btTransform inv = pose.inverse();
      btVector3 o = inv * from;
      btVector3 d = inv.getBasis() * (to - from);
      float tmin = -1e30f, tmax = 1e30f;
      int axis = -1;
      float sign = 0;
      for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
          // The ray runs parallel to these two sides: either it is between them all the way, or it
          // misses. Dividing by the tiny component would give useless numbers.
          if (o[i] < -h[i] || o[i] > h[i]) return false;
          continue;
        }
        // For a half extent of 1 at the origin and a ray from x = -5 to 5, this gives (-1 + 5) /
        // 10 = 0.4 and (1 + 5) / 10 = 0.6. The ray enters at 0.4 through the side facing -x.
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        float nearT = std::min(t1, t2), farT = std::max(t1, t2);
        if (nearT > tmin) {
          tmin = nearT;
          axis = i;
          sign = d[i] > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, farT);
        if (tmin > tmax) return false;
      }
      // A negative entry means the ray starts inside the box or has it behind; neither is a hit.
      if (axis < 0 || tmin < 0 || tmin > 1) return false;
      btVector3 n(0, 0, 0);
      n[axis] = sign;
      fraction = tmin;
      normal = pose.getBasis() * n;
      return true;
    }
    if (type == SPHERE_SHAPE_PROXYTYPE) {
      float r = static_cast<const btSphereShape*>(shape)->getRadius();
      btVector3 d = to - from, m = from - pose.getOrigin();
      // The quadratic for the distance to the centre. From x = -5 to 5 with radius 1: a = 100, b =
      // -50, c = 24, so disc = 2500 - 2400 = 100 and t = (50 - 10) / 100 = 0.4. A c of zero or
      // less means the start is inside or on the sphere.
      float a = d.dot(d), b = m.dot(d), c = m.dot(m) - r * r;
      if (c <= 0 || a < 1e-20f) return false;
      float disc = b * b - a * c;
      if (disc < 0) return false;
      float t = (-b - std::sqrt(disc)) / a;
      if (t < 0 || t > 1) return false;
      fraction = t;
      normal = (m + d * t).normalized();
      return true;
    }
    SingleShapeRay cb;
    btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(owner), shape, pose, cb);
    if (cb.fraction > 1) return false;
    fraction = cb.fraction;
    normal = cb.normal;
    triangle = cb.triangle;
    return true;
  }

  // Every accepted hit along from..to, one per collider (its nearest).
  template <class OnHit>
  void RayVisit(const btVector3& from, const btVector3& to, const Filter& f, OnHit&& onHit) {
    btVector3 dir = (to - from).normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
      // A zero component would divide by zero, so a very large number stands for infinity, as
      // Bullet's own ray walk has it.
      inverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
      signs[i] = inverse[i] < 0.0 ? 1u : 0u;
    }
    const btScalar lambdaMax = dir.dot(to - from);
    // Taken out of the member for the walk, so the list stays sound should a hit handler ever cast a ray itself.
    std::vector<const btCollisionObject*> found;
    found.swap(rayCandidates);
    found.clear();
    Candidates cands(found);
    const btVector3 none(0, 0, 0);
    const uint32_t mask = static_cast<uint32_t>(f.mask);
    // The mask's layers only, lowest first.
    for (uint32_t bits = mask; bits != 0; bits &= bits - 1) {
      StaticTree& t = rayStatics[static_cast<size_t>(std::countr_zero(bits))];
      if (!t.tree.m_root) continue;
      // A tree is rebuilt when newly added leaves make up an eighth of it: with 80 leaves, after
      // 10 additions. Loading a level this way costs few rebuilds, and a tree that is finished is
      // not touched again.
      if (t.added > 0 && t.added * 8 >= t.tree.m_leaves) {
        t.tree.optimizeTopDown();
        t.added = 0;
      }
      t.tree.rayTestInternal(t.tree.m_root, from, to, inverse, signs, lambdaMax, none, none, rayStack, cands);
    }
    auto hitsBounds = [&](const btVector3* bounds) {
      btScalar tmin = 1.f;
      return btRayAabb2(from, inverse, signs, bounds, tmin, 0.f, lambdaMax);
    };
    auto hitsVolume = [&](const btCollisionObject* o) {
      const btDbvtVolume& v = BroadphaseVolume(o);
      const btVector3 bounds[2] = {v.Mins(), v.Maxs()};
      return hitsBounds(bounds);
    };
    // The statics' candidates are judged by their broadphase volumes; what moves already was, in a run of rays.
    for (const btCollisionObject*& o : found)
      if (o == f.exclude || !hitsVolume(o)) o = nullptr;
    // Only what has a collider on a layer the ray looks for can be hit.
    if (rayRunOpen) {
      for (const MovingCandidate& m : rayRun)
        if ((mask & m.layers) && m.object != f.exclude && hitsBounds(m.bounds)) found.push_back(m.object);
    } else {
      for (PhysicsCollider* c : rayMoving)
        if (((mask >> (c->layer & 31)) & 1u) && c->object.get() != f.exclude && hitsVolume(c->object.get()))
          found.push_back(c->object.get());
      for (auto& b : bodies)
        if (b->active && (mask & b->layerBits) && b->body.get() != f.exclude && hitsVolume(b->body.get()))
          found.push_back(b->body.get());
    }
    for (const btCollisionObject* o : found) {
      if (!o) continue;
      const btCollisionShape* shape = o->getCollisionShape();
      if (o->getUserIndex() == kPhysicsBodyObject && shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
        auto* compound = static_cast<const btCompoundShape*>(shape);
        // Each child is tested on its own, so one body can give several hits, one for each
        // collider. The second bound guards against a compound built before the child list last
        // changed.
        for (int i = 0; i < compound->getNumChildShapes() && static_cast<size_t>(i) < b->children.size(); ++i) {
          PhysicsCollider* c = b->children[static_cast<size_t>(i)];
          if (!f.Accept(c)) continue;
          RayHitInfo h;
          if (RayLeaf(from, to, o, compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i),
                      h.fraction, h.normal, h.triangle)) {
            h.collider = c;
            // A compound's children report no triangle number, whatever Bullet gave.
            h.triangle = -1;
            onHit(h);
          }
        }
        continue;
      }
      PhysicsCollider* c = nullptr;
      if (o->getUserIndex() == kPhysicsColliderObject) {
        c = static_cast<PhysicsCollider*>(o->getUserPointer());
      } else if (o->getUserIndex() == kPhysicsBodyObject) {
        auto* b = static_cast<PhysicsBody*>(o->getUserPointer());
        if (!b->direct || b->children.size() != 1) continue;
        c = b->children[0];
      } else {
        continue;
      }
      if (!f.Accept(c)) continue;
      RayHitInfo h;
      if (RayLeaf(from, to, o, shape, o->getWorldTransform(), h.fraction, h.normal, h.triangle)) {
        h.collider = c;
        onHit(h);
      }
    }
    rayCandidates.swap(found);
  }

  struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    PhysicsCollider* best = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    btVector3 direction{0, 0, 0};  // for sweeps that ignore what they move away from
    bool skipLeaving = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // Replaces Bullet's group and mask test; the layer mask is applied later, when the hit
      // collider is known.
      return static_cast<btCollisionObject*>(proxy->m_clientObject) != filter.exclude;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      PhysicsCollider* c = ResolveCollider(r.m_hitCollisionObject, index);
      if (!filter.Accept(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // A surface the shape is already touching would be hit at fraction 0 even when moving away
      // from it, and a character would stick to walls. Hits whose normal does not oppose the
      // movement are skipped for that reason.
      if (skipLeaving && n.dot(direction) >= 0) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      best = c;
      normal = n.length2() > 1e-12f ? n.normalized() : btVector3(0, 0, 0);
      point = r.m_hitPointLocal;
      return r.m_hitFraction;
    }
  };

  bool Ray(const Vector3& origin, const Vector3& dir, float distance, const Filter& f, RaycastHit* hit) {
    RayHitInfo best;
    // Above 1, so the first hit wins the comparison before best.collider is read.
    best.fraction = 2;
    RayVisit(ToBt(origin), ToBt(origin + dir * distance), f, [&](const RayHitInfo& h) {
      // Ties go to the collider that joined first, so the answer does not depend on the broadphase's order.
      if (h.fraction < best.fraction || (h.fraction == best.fraction && h.collider->id < best.collider->id)) best = h;
    });
    if (!best.collider) return false;
    if (hit) {
      // `dir` has unit length here, so the fraction times the distance is the real distance: 0.4
      // of 50 is 20.
      hit->point = origin + dir * (distance * best.fraction);
      hit->normal = FromBt(best.normal.normalized());
      hit->distance = distance * best.fraction;
      hit->collider = Ref<Collider>(best.collider->raw);
      hit->triangleIndex = best.triangle;
    }
    return true;
  }

  // Wheels look for ground among what their body may touch, never at their own body or triggers.
  bool RayExcluding(const Vector3& origin, const Vector3& dir, float distance, RaycastHit* hit,
                    const btCollisionObject* self, int layer) {
    Filter f;
    // The layer's matrix row is already the set of layers it meets, so it serves as the ray's
    // mask.
    f.mask = static_cast<int>(matrix[layer & 31]);
    f.hitTriggers = false;
    f.exclude = self;
    return Ray(origin, dir, distance, f, hit);
  }

  // ---- character controller -------------------------------------------------------------------------------------
  bool Sweep(const btConvexShape* shape, const btQuaternion& rot, const Vector3& from, const Vector3& to,
             const Filter& f, float& fraction, Vector3& normal) {
    // A sweep without length has no direction to judge leaving by, so it counts as hitting
    // nothing.
    if ((to - from).SqrMagnitude() < 1e-12f) return false;
    ClosestSweep cb;
    cb.filter = f;
    cb.skipLeaving = true;
    cb.direction = ToBt(to - from);
    world.convexSweepTest(shape, btTransform(rot, ToBt(from)), btTransform(rot, ToBt(to)), cb, 0.0f);
    if (!cb.best) return false;
    fraction = cb.m_closestHitFraction;
    normal = FromBt(cb.normal);
    return true;
  }

  // Moves a character by sweeping its shape through the world in up to three legs, and writes the
  // result to the transform and to Bullet at once. It needs a synced world. Other objects are met
  // where Bullet last had them.
  CollisionFlags Move(CharacterController* cc, const Vector3& motion) {
    PhysicsCollider* c = cc->physics_;
    CollisionFlags flags = CollisionFlags::None;
    Transform* t = cc->transform();
    Vector3 startPos = t->position();
    // A controller that is off in the physics world still moves, but passes through everything and
    // reports no contact.
    if (!c || c->role != PhysicsCollider::Role::Character || !c->shape) {
      t->SetPosition(startPos + motion);
      return flags;
    }
    auto* shape = static_cast<btConvexShape*>(c->shape.get());
    btQuaternion rot = ToBt(t->rotation());
    Filter f;
    f.mask = static_cast<int>(matrix[c->layer & 31]);
    f.hitTriggers = false;
    f.exclude = c->object.get();
    float skin = std::max(cc->skinWidth_, 0.001f);
    float cosSlope = std::cos(std::clamp(cc->slopeLimit_, 0.0f, 90.0f) * Mathf::Deg2Rad);
    // Sweeps work on the centre of the shape, the transform on the object's origin. The offset is
    // added here and taken off at the end; the rotation does not change in between.
    Vector3 offset = t->TransformPoint(cc->center_) - startPos;
    Vector3 pos = startPos + offset;
    Vector3 up = Vector3::Up();
    float vertical = Vector3::Dot(motion, up);
    Vector3 horizontal = motion - up * vertical;
    bool walking = horizontal.SqrMagnitude() > 1e-12f;
    float stepUp = walking ? std::max(0.0f, cc->stepOffset_) : 0.0f;

    auto moveAlong = [&](const Vector3& delta, CollisionFlags hitFlag, bool slide) {
      Vector3 remaining = delta;
      // A corner may need several slides: each hit uses up part of the way and turns the rest
      // along the surface. Four rounds bound the cost, and what is left after them is dropped.
      for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-10f; ++i) {
        float fraction;
        Vector3 n;
        if (!Sweep(shape, rot, pos, pos + remaining, f, fraction, n)) {
          pos += remaining;
          return;
        }
        float len = remaining.Magnitude();
        Vector3 dir = remaining / len;
        // Stops a skin's width short of the surface, so the next sweep does not start in contact.
        // A leg of 1 with fraction 0.5 and skin 0.08 advances 0.42 and leaves 0.58 to slide.
        float advance = std::max(0.0f, fraction * len - skin);
        pos += dir * advance;
        // Walking into ground that is flat enough counts as standing on it, not as touching a
        // wall. With a slope limit of 45 degrees the normal's y must be at least 0.707.
        if (hitFlag == CollisionFlags::Sides && n.y >= cosSlope && walking)
          flags = flags | CollisionFlags::Below;
        else
          flags = flags | hitFlag;
        if (!slide) return;
        Vector3 rest = dir * (len - advance);
        // Takes out the part that runs into the surface, which leaves the movement along it.
        remaining = rest - n * Vector3::Dot(rest, n);
      }
    };

    // Up (a jump and the step height), across (sliding), then down (falling and stepping down again).
    float upMove = std::max(vertical, 0.0f) + stepUp;
    if (upMove > 0) moveAlong(up * upMove, CollisionFlags::Above, false);
    if (walking) moveAlong(horizontal, CollisionFlags::Sides, true);
    float downMove = stepUp + std::max(-vertical, 0.0f);
    if (vertical > 0) downMove = stepUp;
    if (downMove > 0) {
      float fraction;
      Vector3 n;
      // The sweep looks a skin's width further down, to find ground the character rests just
      // above. With a way of 0.3 and skin 0.08, ground at the very end of the 0.38 lets it drop
      // the full 0.3.
      Vector3 target = pos - up * (downMove + skin);
      if (Sweep(shape, rot, pos, target, f, fraction, n)) {
        float len = downMove + skin;
        pos -= up * std::max(0.0f, fraction * len - skin);
        if (n.y >= cosSlope)
          flags = flags | CollisionFlags::Below;
        else
          flags = flags | CollisionFlags::Sides;
      } else {
        pos -= up * downMove;
      }
    }
    Vector3 finalPos = pos - offset;
    if (!Finite(finalPos)) finalPos = startPos;
    t->SetPosition(finalPos);
    // Bullet's object is moved here and its version recorded, so queries made before the next step
    // find the character in its new place and SyncPoses has nothing to repeat.
    c->object->setWorldTransform(ColliderWorld(cc, cc->Shape()));
    world.updateSingleAabb(c->object.get());
    c->poseVersion = t->Version();
    float dt = Time::deltaTime();
    cc->velocity_ = dt > 0 ? (finalPos - startPos) / dt : Vector3::Zero();
    // Grounded state, flags and velocity describe this call alone. A second move in the same frame
    // replaces them.
    cc->grounded_ = HasFlag(flags, CollisionFlags::Below);
    cc->flags_ = flags;
    return flags;
  }
};

// ---- the world's face
// ------------------------------------------------------------------------------------------------
PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime), impl_(std::make_unique<Impl>(*this)) {
  const std::filesystem::path layers = runtime.AssetsDir() / "physics.json";
  std::error_code ec;
  // The file is optional, so it is looked for first; calling Apply on a missing one would log an
  // error. The error code overload keeps a failing lookup from throwing out of the constructor.
  if (std::filesystem::exists(layers, ec)) PhysicsLayers::Apply(*this, layers);
}

const std::string& PhysicsWorld::LayerName(int layer) const {
  // The function returns a reference, so the answer for a number outside 0..31 needs a string that
  // outlives the call.
  static const std::string none;
  return layer < 0 || layer > 31 ? none : layerNames_[static_cast<size_t>(layer)];
}

int PhysicsWorld::LayerNumber(std::string_view name) const {
  // Layers without a name hold an empty string, so searching for one would find the first unnamed
  // layer. If two layers share a name, the lower number is returned.
  if (name.empty()) return -1;
  for (size_t i = 0; i < layerNames_.size(); ++i)
    if (layerNames_[i] == name) return static_cast<int>(i);
  return -1;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer <= 31) layerNames_[static_cast<size_t>(layer)] = std::move(name);
}

// Defined here because destroying the unique_ptr needs the full definition of Impl, which the
// header does not have.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().System<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep(float dt) {
  // Written this way so NaN is refused along with zero and negative steps; the wheels divide by
  // dt.
  if (!(dt > 0)) return;
  impl_->lastDt = dt;
  // The first sync queues the exits of colliders that went off, and the delivery sends them before
  // the world moves. Those callbacks may add, move or switch off components, so a second sync
  // follows and the step starts from settled state.
  impl_->Sync();
  impl_->DeliverPending();
  impl_->Sync();
  impl_->SyncPoses();
  impl_->ApplyForces(dt);
  // With 0 sub-steps Bullet makes one step of exactly dt and neither splits nor interpolates it.
  // The engine has already cut time into fixed steps.
  impl_->world.stepSimulation(dt, 0, dt);
  impl_->WriteBack();
  impl_->GatherContacts();
  impl_->DeliverPending();
}

void PhysicsWorld::MarkDirty() { impl_->structureDirty = true; }

void PhysicsWorld::SyncStructure() {
  // Called ahead of queries, so colliders registered since the last step are found. Other changes
  // that do not set the flag wait for the next full sync.
  if (impl_->structureDirty) impl_->Sync();
}

void PhysicsWorld::SetGravity(const Vector3& value) {
  if (!Finite(value)) {
    Log::Error("Physics.gravity: refused a non-finite value");
    return;
  }
  gravity_ = value;
  impl_->world.setGravity(ToBt(value));
  for (auto& b : impl_->bodies)
    if (b->active && b->raw->useGravity_ && !b->raw->isKinematic_) {
      // A sleeping body would keep its old pull and go on sleeping, so each one is given the new
      // value and woken. Bodies without gravity are left at zero.
      b->body->setGravity(ToBt(value));
      b->body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
    Log::Error("Physics.IgnoreLayerCollision: layers are 0..31, got " + std::to_string(layer1) + " and " +
               std::to_string(layer2));
    return;
  }
  // Each layer's bit goes into the other's row. For layers 4 and 10, bit 10 changes in row 4 and
  // bit 4 in row 10, which keeps the matrix symmetric. For a layer with itself both are the same
  // bit.
  uint32_t bitA = 1u << layer2, bitB = 1u << layer1;
  bool before = GetIgnoreLayerCollision(layer1, layer2);
  // Nothing changes, so the costly rebuild of bodies and colliders below is skipped.
  if (before == ignore) return;
  if (ignore) {
    impl_->matrix[layer1] &= ~bitA;
    impl_->matrix[layer2] &= ~bitB;
  } else {
    impl_->matrix[layer1] |= bitA;
    impl_->matrix[layer2] |= bitB;
  }
  // Existing pairs were admitted under the old matrix: make every object look again.
  for (auto& b : impl_->bodies) b->shapeDirty = true;
  for (auto& c : impl_->colliders) c->revision = UINT32_MAX;
  impl_->structureDirty = true;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) {
    Log::Error("Physics.IgnoreCollision: needs two different colliders");
    return;
  }
  if (a->IgnoresCollisionWith(b) == ignore) return;
  // Both colliders list each other, so the pair filter may ask either one. References to destroyed
  // colliders are cleared on the way, and the pair's own entry is removed before it is added, so
  // it cannot be listed twice.
  for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
    auto& list = self->ignored_;
    std::erase_if(list, [other](const Ref<Collider>& c) { return !c || c.Get() == other; });
    if (ignore) list.emplace_back(other);
  }
  // Pairs already admitted keep their contacts until dropped: drop the two sides' pairs, the filter admits them
  // again under the new rule on the next step.
  auto* pairs = impl_->world.getPairCache();
  for (Collider* c : {a, b}) {
    PhysicsCollider* entry = c->physics_;
    if (!entry || entry->dead) continue;
    // A collider with an object of its own is the broadphase's side of the pair; for a child that
    // is its body, which means the body's other pairs are dropped and found again too.
    btCollisionObject* o = entry->object ? entry->object.get() : entry->body && entry->body->body ? entry->body->body.get() : nullptr;
    if (o && o->getBroadphaseHandle()) pairs->cleanProxyFromPairs(o->getBroadphaseHandle(), &impl_->dispatcher);
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  // A number out of range counts as not ignored and is not logged.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return ((impl_->matrix[layer1] >> layer2) & 1u) == 0;
}

namespace {
// Checks a query's ray; false (with one error where the input is bad) when there is nothing to cast.
bool CheckRay(const char* what, const Vector3& origin, const Vector3& direction, float& maxDistance, Vector3& dir) {
  if (!Finite(origin) || !Finite(direction)) {
    Log::Error(std::string("Physics.") + what + ": the ray is not finite");
    return false;
  }
  float len = direction.Magnitude();
  if (!(len > 1e-12f)) {
    Log::Error(std::string("Physics.") + what + ": the direction is zero");
    return false;
  }
  if (std::isnan(maxDistance)) {
    Log::Error(std::string("Physics.") + what + ": the maximum distance is NaN");
    return false;
  }
  // A distance of zero or less is an ordinary "nothing to find" and not an error. An infinite one
  // is cut to the query limit, because fractions of an endless segment would be useless.
  if (maxDistance <= 0) return false;
  maxDistance = std::min(maxDistance, kMaxQueryDistance);
  dir = direction / len;
  return true;
}
}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
  Vector3 dir;
  if (!CheckRay("Raycast", origin, direction, maxDistance, dir)) return false;
  SyncStructure();
  Impl::Filter f;
  f.mask = layerMask;
  // UseGlobal follows the world's own setting; otherwise triggers are reported only when the
  // caller asks for them.
  f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                                 : triggers == QueryTriggerInteraction::Collide;
  return impl_->Ray(origin, dir, maxDistance, f, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> out;
  Vector3 dir;
  if (!CheckRay("RaycastAll", origin, direction, maxDistance, dir)) return out;
  SyncStructure();
  Impl::Filter f;
  f.mask = layerMask;
  f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                                 : triggers == QueryTriggerInteraction::Collide;
  // Keyed by id, which holds each collider to its nearest hit and gives a repeatable order. The
  // stable sort by distance then leaves hits at equal distance in that order, the collider
  // registered first coming first.
  std::map<uint64_t, Impl::RayHitInfo> nearest;
  impl_->RayVisit(ToBt(origin), ToBt(origin + dir * maxDistance), f, [&](const Impl::RayHitInfo& h) {
    auto it = nearest.find(h.collider->id);
    if (it == nearest.end() || h.fraction < it->second.fraction) nearest[h.collider->id] = h;
  });
  for (auto& [id, h] : nearest) {
    RaycastHit r;
    r.point = origin + dir * (maxDistance * h.fraction);
    r.normal = FromBt(h.normal.normalized());
    r.distance = maxDistance * h.fraction;
    r.collider = Ref<Collider>(h.collider->raw);
    r.triangleIndex = h.triangle;
    out.push_back(r);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  Vector3 dir;
  if (!CheckRay("SphereCast", origin, direction, maxDistance, dir)) return false;
  if (!(radius > 0) || !std::isfinite(radius)) {
    Log::Error("Physics.SphereCast: the radius must be above 0");
    return false;
  }
  SyncStructure();
  // Finds the nearest hit with a Bullet sweep. Unlike a character's sweep it does not skip
  // surfaces it moves away from, as skipLeaving stays false.
  Impl::ClosestSweep cb;
  cb.filter.mask = layerMask;
  cb.filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                                         : triggers == QueryTriggerInteraction::Collide;
  btSphereShape sphere(radius);
  Vector3 to = origin + dir * maxDistance;
  impl_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)),
                               btTransform(btQuaternion::getIdentity(), ToBt(to)), cb, 0.0f);
  if (!cb.best) return false;
  if (hit) {
    hit->point = FromBt(cb.point);
    hit->normal = FromBt(cb.normal);
    hit->distance = maxDistance * cb.m_closestHitFraction;
    hit->collider = Ref<Collider>(cb.best->raw);
    hit->triangleIndex = -1;
  }
  return true;
}

namespace {
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* query = nullptr;
  std::map<uint64_t, PhysicsCollider*> found;
  int mask = -1;
  bool hitTriggers = true;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are close but apart; only real overlap counts.
    if (cp.getDistance() > 0) return 0;
    // Bullet may put the query object on either side, so the side is checked before the collider
    // is looked up.
    bool firstIsQuery = w0->getCollisionObject() == query;
    PhysicsCollider* c = firstIsQuery ? ResolveCollider(w1->getCollisionObject(), index1)
                                      : ResolveCollider(w0->getCollisionObject(), index0);
    if (!c || c->dead || c->role == PhysicsCollider::Role::Off || c->role == PhysicsCollider::Role::Wheel) return 0;
    if (c->role == PhysicsCollider::Role::Trigger && !hitTriggers) return 0;
    if (!((static_cast<uint32_t>(mask) >> (c->layer & 31)) & 1u) || !c->ref.Get()) return 0;
    // Several points may name one collider. The map keeps it once and orders the result by
    // registration.
    found[c->id] = c;
    return 0;
  }
};

std::vector<Collider*> RunOverlap(btCollisionWorld& world, btCollisionShape* shape, const btTransform& pose,
                                  int layerMask, bool hitTriggers) {
  // The probe is a local object that is not added to the world, so the test leaves pairs and
  // contacts as they were.
  btCollisionObject probe;
  probe.setCollisionShape(shape);
  probe.setWorldTransform(pose);
  OverlapCallback cb;
  cb.query = &probe;
  cb.mask = layerMask;
  cb.hitTriggers = hitTriggers;
  world.contactTest(&probe, cb);
  std::vector<Collider*> out;
  for (auto& [id, c] : cb.found) out.push_back(c->raw);
  return out;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!Finite(position) || !(radius > 0) || !std::isfinite(radius)) {
    Log::Error("Physics.OverlapSphere: needs a finite position and a radius above 0");
    return {};
  }
  SyncStructure();
  btSphereShape sphere(radius);
  bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                                    : triggers == QueryTriggerInteraction::Collide;
  return RunOverlap(impl_->world, &sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask,
                    hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
  if (!Finite(center) || !Finite(halfExtents) || !(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) {
    Log::Error("Physics.OverlapBox: needs a finite centre and half extents above 0");
    return {};
  }
  SyncStructure();
  btBoxShape box(ToBt(halfExtents));
  // Bullet's default margin would be too thick for a tiny box: with a half extent of 0.01 it
  // becomes 0.005, while a large box gets 0.02. Setting it does not change the box's outer size.
  box.setMargin(std::min({0.04f, halfExtents.x, halfExtents.y, halfExtents.z}) * 0.5f);
  bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers_
                                                                    : triggers == QueryTriggerInteraction::Collide;
  return RunOverlap(impl_->world, &box, btTransform(ToBt(orientation.Normalized()), ToBt(center)), layerMask,
                    hitTriggers);
}

// ---- registration
// ----------------------------------------------------------------------------------------------------
void PhysicsWorld::AddCollider(Collider* collider) {
  // Registering twice keeps the first entry, so the id and the pairs stay as they are.
  if (collider->physics_) return;
  auto entry = std::make_unique<PhysicsCollider>();
  entry->id = impl_->nextId++;
  entry->ref = Ref<Collider>(collider);
  entry->raw = collider;
  entry->matrix = impl_->matrix;
  // The two special kinds are found once here, so that the sync at each step can test a flag
  // instead of casting.
  entry->isWheel = dynamic_cast<WheelCollider*>(collider) != nullptr;
  entry->isCharacter = dynamic_cast<CharacterController*>(collider) != nullptr;
  collider->physics_ = entry.get();
  impl_->colliders.push_back(std::move(entry));
  // No Bullet object exists yet; the next sync builds it, so a component can still be set up after
  // it registers.
  impl_->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
  PhysicsCollider* c = collider->physics_;
  if (!c) return;
  // Cleared before the exits run, so a callback that removes this collider again finds nothing to
  // do.
  collider->physics_ = nullptr;
  // Exits now, while the collider can still be named to the other side.
  impl_->DropPairs(*c, false, true);
  impl_->KillCollider(*c);
  impl_->structureDirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* body) {
  if (body->body_) return;
  auto entry = std::make_unique<PhysicsBody>();
  entry->id = impl_->nextId++;
  entry->ref = Ref<Rigidbody>(body);
  entry->raw = body;
  body->body_ = entry.get();
  impl_->bodies.push_back(std::move(entry));
  // Colliders already on the object (or below) now belong to this body.
  Transform* bt = body->transform();
  for (auto& c : impl_->colliders) {
    if (c->dead || !c->ref.Get()) continue;
    Transform* t = c->raw->transform();
    // Only colliders at or below the new body can change hands. The impossible revision makes the
    // next sync attach them again.
    if (t == bt || t->IsChildOf(bt)) c->revision = UINT32_MAX;
  }
  impl_->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
  PhysicsBody* b = body->body_;
  if (!b) return;
  // Bullet's body is about to be freed, so its linear velocity is handed back to the component,
  // where a later registration would start from it.
  body->velocity_ = b->body ? FromBt(b->body->getLinearVelocity()) : body->velocity_;
  body->body_ = nullptr;
  impl_->KillBody(*b);
  impl_->structureDirty = true;
}

void PhysicsWorld::AddJoint(Joint* joint) {
  if (joint->joint_) return;
  auto entry = std::make_unique<PhysicsJoint>();
  entry->id = impl_->nextId++;
  entry->ref = Ref<Joint>(joint);
  entry->raw = joint;
  joint->joint_ = entry.get();
  impl_->joints.push_back(std::move(entry));
  impl_->structureDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* joint) {
  // The entry is only marked here and erased by the next sync's clean-up; the constraint goes at
  // once, as its bodies may be removed next.
  PhysicsJoint* j = joint->joint_;
  if (!j) return;
  joint->joint_ = nullptr;
  impl_->RemoveConstraint(*j);
  j->dead = true;
  impl_->needsCompaction = true;
}

CollisionFlags PhysicsWorld::MoveCharacter(CharacterController* controller, const Vector3& motion) {
  if (!Finite(motion)) {
    Log::Error("CharacterController.Move on '" + NameOf(controller) + "': refused a non-finite motion",
               NameOf(controller));
    return CollisionFlags::None;
  }
  // A full sync and not just the cheap one, so that a change of size, layer or parent made this
  // frame counts for the move.
  impl_->Sync();
  return impl_->Move(controller, motion);
}

size_t PhysicsWorld::BodyCount() const {
  size_t n = 0;
  // Counts bodies that are in the world now; one on an inactive object keeps its entry but is left
  // out.
  for (auto& b : impl_->bodies) n += b->active ? 1 : 0;
  return n;
}

size_t PhysicsWorld::ColliderCount() const {
  size_t n = 0;
  // Wheels count too, although they have no Bullet object. A collider registered since the last
  // sync is still off and is not counted yet.
  for (auto& c : impl_->colliders) n += c->role != PhysicsCollider::Role::Off ? 1 : 0;
  return n;
}

const btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() const { return impl_->world; }

}  // namespace engine
