#pragma once
// The forklift's lift rig: named input axes drive its joints (lift, tilt...), the motor sound plays while a joint
// moves, and two extra camera objects serve the delivery steps.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "vehicles/joints/JointItem.h"

class ForkliftMachineCtrl;

class ForkliftControl : public engine::Behaviour {
  ENGINE_TYPE(ForkliftControl, engine::Behaviour)
 public:
  struct JointItemConfig {
    ENGINE_RECORD(JointItemConfig)
    static void Reflect(engine::TypeInfo& t);
    // Joint speed at full input; a negative value moves the joint against the input.
    float moveSpeed = 1;
    float initPercetnValue = 0;
    engine::Ref<JointItem> item;

    void UpdateControl(int direction, float inputValue);
    bool InActionState() const;
    void InitLiftItemVale();
  };

  struct LiftItemConfig {
    ENGINE_RECORD(LiftItemConfig)
    static void Reflect(engine::TypeInfo& t);
    std::string itemInputAxis;
    float itemInput = 0;
    int targetActionDirection = 0;
    std::vector<JointItemConfig> jointItems;

    void UpdateControl();
    bool InActionState() const;
    void InitLiftItemVale();
    static void UpdateControl(std::vector<LiftItemConfig>& list);
    static bool InActionState(const std::vector<LiftItemConfig>& list);
  };

  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::AudioSource> moveSound;
  engine::Ref<engine::CarPhysicsController> carPhysicsController;
  engine::Ref<ForkliftMachineCtrl> forkliftMachineCtrl;
  engine::Ref<engine::GameObject> onTruckCamera;
  engine::Ref<engine::GameObject> downTruckCamera;
  engine::Ref<JointItem> liftMoveItem;
  std::vector<LiftItemConfig> liftItems;

  void UpdateControl();
  bool IsForkliftMoveing() const;
  bool CanControl() const;
  void ToggleMoveSound(bool playFlag);
  void InitLiftItemVale();
  void openCamera(bool on);
  void closeCamera();

  void Start() override;
  void Update() override;
};
