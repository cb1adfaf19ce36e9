#pragma once
// Warning lamps that light while the level's target box rides on the forks (and time runs).
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/control/QuanLookAt.h"

class ForkliftAlarmControl : public engine::Behaviour {
  ENGINE_TYPE(ForkliftAlarmControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<QuanLookAt> quanLookAt;
  engine::Ref<engine::GameObject> _nearstestForkliftItem;
  std::vector<engine::Ref<engine::GameObject>> alarms;

  // The guide arrow's box, else the level's box nearest to the forks.
  engine::GameObject* nearstestForkliftItem();
  void GetRequireItem();
  bool InWorkingState();

  void Awake() override;
  void Update() override;
};
