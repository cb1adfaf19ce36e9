/*
 * Registers the camera components with the engine's type system, once per process however many
 * callers ask. The libraries listed first are registered before the components, and the same flag
 * guards the whole sequence.
 */
#include "vehicles/camera/VehiclesCameraLibrary.h"

#include <mutex>

#include "core/scenes/CoreScenesLibrary.h"
#include "engine/carphysics/CarPhysicsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderLibrary.h"
#include "vehicles/camera/AutoRotation.h"
#include "vehicles/camera/CameraOverrideTrigger.h"
#include "vehicles/camera/CameraRotation.h"
#include "vehicles/camera/CameraSpcData.h"
#include "vehicles/camera/CameraTouchCtrl.h"
#include "vehicles/camera/CameraTriggrt.h"
#include "vehicles/camera/CamerasCollect.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/FaceToMainCamera.h"
#include "vehicles/camera/InGameCameraTouchCtrl.h"
#include "vehicles/camera/LookAT.h"
#include "vehicles/camera/OverrideMorvaCamera.h"
#include "vehicles/camera/RawImageCamera.h"
#include "vehicles/camera/RawImageCameraPosition.h"
#include "vehicles/camera/RotateFollow.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/input/VehiclesInputLibrary.h"

void RegisterVehiclesCameraLibrary() {
  // The static flag is shared by all calls. A concurrent caller waits until the running
  // registration has finished, and if that one throws, the flag stays unset and the next call
  // tries again.
  static std::once_flag once;
  std::call_once(once, [] {
    // These calls run while the flag is still held, so none of them may call back into
    // RegisterVehiclesCameraLibrary: re-entering call_once on the same flag can deadlock.
    RegisterVehiclesInputLibrary();
    RegisterCoreScenesLibrary();
    engine::RegisterCarPhysicsLibrary();
    engine::RegisterRenderLibrary();
    // A new camera component needs its include above and a line here.
    engine::RegisterType<AutoRotation>();
    engine::RegisterType<CameraOverrideTrigger>();
    engine::RegisterType<CameraRotation>();
    engine::RegisterType<CameraSpcData>();
    engine::RegisterType<CameraTouchCtrl>();
    engine::RegisterType<CameraTriggrt>();
    engine::RegisterType<CamerasCollect>();
    engine::RegisterType<CarBackCameraDeal>();
    engine::RegisterType<FaceToMainCamera>();
    engine::RegisterType<InGameCameraTouchCtrl>();
    engine::RegisterType<LookAT>();
    engine::RegisterType<OverrideMorvaCamera>();
    engine::RegisterType<RawImageCamera>();
    engine::RegisterType<RawImageCameraPosition>();
    engine::RegisterType<RotateFollow>();
    engine::RegisterType<SmoothFollow>();
  });
}
