#pragma once
// The base of every vehicle controller: the vehicle's follow-camera presets and the one in use, its control panel
// template, body and blob shadows, its kind, and the shared operations (freeze as cargo, teleport, speed lines,
// reversing and steering readings). Subclasses override the four control operations.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Projector.h"
#include "engine/scene/Template.h"
#include "vehicles/camera/SmoothFollow.h"

namespace engine {
class CarPhysicsController;
}

class VehicleMachineCtrl : public engine::Behaviour {
  ENGINE_TYPE(VehicleMachineCtrl, engine::Behaviour)
 public:
  enum class VehicleType { AirCraft = 0, Truck = 1, ForkLift = 2, Crane = 3, SmallCar = 4 };
  ENGINE_NESTED_ENUM(VehicleType, AirCraft, Truck, ForkLift, Crane, SmallCar)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Rigidbody> _rigid;
  std::vector<std::string> cameraList;  // entry 0 is taken when the vehicle gains control
  engine::Ref<SmoothFollow> followCamera;
  int nowCameraIndex = 0;
  std::shared_ptr<engine::Template> contrlUIPrefab;
  engine::Ref<engine::Rigidbody> rigidbody;
  std::vector<engine::Ref<engine::Projector>> projectorShadow;
  float speedLineShowSpeed = 20;  // m/s
  bool useBreakSound = true;
  VehicleType VType = VehicleType::Truck;
  float oldMass = 2000;  // restored on release; also the driving mass from the first hand-over on
  engine::Ref<engine::Rigidbody> tempRigidbody;
  bool speedLineIsShow = false;

  engine::Rigidbody* Rigid();

  virtual void Init();
  virtual void ChangeToCanControl(bool can);
  virtual void CameraNextChange() {}
  virtual bool CanControl() { return true; }
  virtual void ChangeCameraFar(bool isFar);

  void OverrideCamera();
  void SetFreesed(engine::Transform* parent, bool isFreeze, bool fixPosition);
  void SetPosition(engine::Transform* target, const std::function<void()>& callBack = {});
  void Reset();
  void WheelColliderReset(engine::Rigidbody* body);
  void CheckSpeedLine();
  bool InBackRuning();
  int DetectBackFlashType();

 protected:
  // Shared steps of the subclasses' ChangeToCanControl, after they set their physics control flag.
  void ShowControlPanel(engine::GameObject* panel, bool can);
  void ToggleMiniMapPoint(bool can);
  // The car-physics vehicles' hand-over: the physics' control flag, the panel and the mini-map mark follow `can`;
  // on release the vehicle stops.
  void SetCarControl(engine::CarPhysicsController* car, engine::GameObject* panel, bool can);
  // The follow camera takes this vehicle, in its first preset.
  void FollowWithFirstCamera();
  // The root object of the control panel that `panelPart` belongs to (the holder or one of its parents).
  static engine::GameObject* PanelRoot(engine::Component* panelPart);
  // The camera cycle: the index steps on (and is stored) only under control; then the switch to the new index,
  // through a fade when leaving the cockpit view, never when wrapping to 0.
  bool AdvanceCameraIndex(bool underControl);
  void SwitchToCameraIndex();
  // The HUD's forklift video tip (the road vehicle, crane truck and plane pass an empty name).
  void CheckShowForkliftVideo(const std::string& view);

 private:
  bool frozen_ = false;
};
