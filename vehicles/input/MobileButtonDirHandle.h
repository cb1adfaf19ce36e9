#pragma once
// Two on-screen buttons acting as one axis: held add goes to +1, held sub to -1 (the one pressed last wins when
// both are held), none back to 0, always at `responseSpeed` per second.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "vehicles/input/AxisWidget.h"

class MobileButtonDirHandle : public engine::Behaviour {
  ENGINE_TYPE(MobileButtonDirHandle, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string axisName = "Horizontal";
  float responseSpeed = 3;
  AxisRegistration m_Axis;
  engine::Ref<engine::Button> addButton, subButton;
  float nowValue = 0;
  bool isAdd = false, isSub = false;
  float lastDir = 1;

  void Awake() override;
  void OnEnable() override { m_Axis.Enable(axisName); }
  void OnDisable() override { m_Axis.Disable(); }
  void Update() override;
  void OnAddDown() { isAdd = true, lastDir = 1; }
  void OnAddUp() { isAdd = false; }
  void OnSubDown() { isSub = true, lastDir = -1; }
  void OnSubUp() { isSub = false; }
};
