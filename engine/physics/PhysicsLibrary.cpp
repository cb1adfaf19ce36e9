/*
 * Registers the physics component types and the loader for physic material assets, once per
 * process however often it is called. The scene and render libraries are registered first, because
 * the types here build on theirs.
 */
#include "engine/physics/PhysicsLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLibrary.h"

namespace engine {

void RegisterPhysicsLibrary() {
  // A second thread arriving during the first call waits in call_once until registration is done,
  // so a caller that gets past this function can count on the types being there.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSceneLibrary();
    RegisterRenderLibrary();  // mesh colliders take mesh assets
    RegisterType<BoxCollider>();
    RegisterType<CapsuleCollider>();
    RegisterType<CharacterController>();
    RegisterType<CharacterJoint>();
    RegisterType<Collider>();
    RegisterType<FixedJoint>();
    RegisterType<HingeJoint>();
    RegisterType<Joint>();
    RegisterType<MeshCollider>();
    RegisterType<Rigidbody>();
    RegisterType<SphereCollider>();
    RegisterType<WheelCollider>();
    // The loader is keyed by its file ending, ".physicmat.json", so a material file needs that
    // full double ending.
    Resources::RegisterLoader<PhysicMaterial>("PhysicMaterial", {".physicmat.json"}, &LoadPhysicMaterialAsset);
  });
}

}  // namespace engine
