/*
 * Registers the utility components with the engine's type system and arranges for their
 * class-level state to be reset. The spline, physics, render and animation libraries go first,
 * then this folder's own component types one by one, and last a reset callback is handed to the
 * runtime. All of it sits behind a single once-flag, so callers can ask for the registration as
 * often as they like.
 */
#include "tools/utilities/ToolsUtilitiesLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/anim/AnimLibrary.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/RenderLibrary.h"
#include "engine/spline/SplineLibrary.h"
#include "tools/utilities/AnimatorStatePreview.h"
#include "tools/utilities/FixToTarget.h"
#include "tools/utilities/MeshRendererInit.h"
#include "tools/utilities/ModNumbers.h"
#include "tools/utilities/OrthoCameraSetter.h"
#include "tools/utilities/Pai.h"
#include "tools/utilities/RandomMaterial.h"
#include "tools/utilities/RealTimeParticle.h"
#include "tools/utilities/RenderSkyboxCubemap.h"
#include "tools/utilities/Replace.h"
#include "tools/utilities/SetDontCastShadow.h"
#include "tools/utilities/SetGameObjectLayer.h"
#include "tools/utilities/SetParent.h"
#include "tools/utilities/SetParentTransform.h"
#include "tools/utilities/SkyBoxRotationControl.h"
#include "tools/utilities/Wireframe.h"
#include "tools/utilities/ColliderTriggerChecker.h"
#include "tools/utilities/GridSetPosition.h"
#include "tools/utilities/LineItemTrack.h"
#include "tools/utilities/LineMathf.h"
#include "tools/utilities/LineMathfTestDemo.h"
#include "tools/utilities/MaterialMovingOffset.h"
#include "tools/utilities/PrefabItemPreload.h"
#include "tools/utilities/Screenshot.h"
#include "tools/utilities/SetPositionCircles.h"
#include "tools/utilities/TransformCenterPositionTrack.h"
#include "tools/utilities/TransformTrack.h"
#include "tools/utilities/MatColorAnim.h"
#include "tools/utilities/SetGroundPosition.h"
#include "tools/utilities/SkySplines.h"
#include "tools/utilities/TransformAdjust.h"
#include "tools/utilities/TransformAdjustRandom.h"

// The first caller does the work; callers on other threads wait until it has finished, and later
// ones return at once. If a registration throws, the flag stays unset and the next call starts
// again from the top. Nothing called in here may lead back to this function, because entering
// `call_once` again on the same flag deadlocks.
void RegisterToolsUtilitiesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterSplineLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterRenderLibrary();
    engine::RegisterAnimLibrary();
    // A component that is to be registered with this library needs a line in this list.
    // TransformAdjust stands before TransformAdjustRandom, which derives from it. TransformInfo
    // has no line because it is a plain struct and not a Behaviour.
    engine::RegisterType<SetGroundPosition>();
    engine::RegisterType<MatColorAnim>();
    engine::RegisterType<SkySplines>();
    engine::RegisterType<TransformAdjust>();
    engine::RegisterType<TransformAdjustRandom>();
    engine::RegisterType<ColliderTriggerChecker>();
    engine::RegisterType<GridSetPosition>();
    engine::RegisterType<LineItemTrack>();
    engine::RegisterType<LineMathf>();
    engine::RegisterType<LineMathfTestDemo>();
    engine::RegisterType<MaterialMovingOffset>();
    engine::RegisterType<PrefabItemPreload>();
    engine::RegisterType<Screenshot>();
    engine::RegisterType<SetPositionCircles>();
    engine::RegisterType<TransformCenterPositionTrack>();
    engine::RegisterType<TransformTrack>();
    engine::RegisterType<AnimatorStatePreview>();
    engine::RegisterType<FixToTarget>();
    engine::RegisterType<MeshRendererInit>();
    engine::RegisterType<ModNumbers>();
    engine::RegisterType<OrthoCameraSetter>();
    engine::RegisterType<Pai>();
    engine::RegisterType<RandomMaterial>();
    engine::RegisterType<RealTimeParticle>();
    engine::RegisterType<RenderSkyboxCubemap>();
    engine::RegisterType<Replace>();
    engine::RegisterType<SetDontCastShadow>();
    engine::RegisterType<SetGameObjectLayer>();
    engine::RegisterType<SetParent>();
    engine::RegisterType<SetParentTransform>();
    engine::RegisterType<SkyBoxRotationControl>();
    engine::RegisterType<Wireframe>();
    // Static members live as long as the process and not as long as a runtime, so they need
    // putting back by hand. A utility that gains mutable static state should be added here with
    // its starting value; note that `Pai::show` starts as true, unlike the cleared ones.
    engine::Runtime::AddStaticReset([] {
      PrefabItemPreload::hasPreload = false;
      Screenshot::instance = {};
      OrthoCameraSetter::screenSize = {};
      Pai::show = true;
    });
  });
}
