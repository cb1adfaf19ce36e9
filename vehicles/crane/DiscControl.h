#pragma once
// The crane's hook. Its load sensor takes a cargo, its unload sensor sets the hanging cargo into the empty drop zone
// below; over a zone the hanging cargo turns, the short way, to the zone's direction; the ground shadow matches what
// hangs. Every sensor report is logged and sounded, also when it is refused.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Projector.h"
#include "vehicles/control/CargoBox.h"
#include "vehicles/limits/CraneLimitTriggerCombos.h"

class CraneControl;

class DiscControl : public engine::Behaviour {
  ENGINE_TYPE(DiscControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<CraneControl> crane;
  engine::Ref<engine::Transform> cargoRotationAdjustRoot;
  engine::Ref<engine::Transform> cargoConnectRoot;
  engine::Ref<engine::Transform> cargoAreaTrigger;
  float moveMaxSpeed = 1;
  bool getCargo = false;
  engine::Ref<engine::GameObject> discGameobject;
  float minDistance = 0.2f;
  bool stopRotation = true;
  std::vector<engine::Ref<CraneLimitTriggerCombos>> triggerCombos;
  engine::Ref<engine::Behaviour> parkCenterTrigger;  // the centre sensor: which drop zone the hook hangs over
  engine::Vector3 nowEuler;
  float targetEuler = 0;
  float adjustRotationDuration = 1;
  float adjustRotaitonMaxSpeed = 30;
  float adjustRotaitonVelocity = 0;
  engine::Ref<engine::Transform> discShadowRoot;
  engine::Ref<engine::Projector> discShadow, discShadowCargo, BoxShadow;
  float discShadowCargolengthRate = 0.5f;
  engine::Ref<CargoBox> currentCargo;
  engine::Ref<engine::Behaviour> parkArea_Load, parkArea_UnLoad;  // parking places under the hook

  void ParkOK_Load(engine::Object* target);
  void ParkOK_UnLoad(engine::Object* target);
  void ForceUnLoad();
  void DoAttact();
  void DoUnAttact();
  void FreshDiscShadow();
  void SetSensor();
  void SetSensorState();
  void ClearAllTriggerCombos();
  static void SetShadowObjectActive(engine::GameObject* object, bool activeFlag);
  static void SetShadowObjectActive(engine::Component* component, bool activeFlag);
  engine::Vector3 GetEulerAngles() const;

  void Awake() override;
  void Update() override;

  // The object a sensor reported: its own, a component's or a transform's.
  static engine::GameObject* ObjectOf(engine::Object* target);
};
