#pragma once
// An on-screen steering wheel: dragged round by a pointer, it returns to centre when let go and writes minus its
// turn (counter-clockwise is left) to its axis.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"
#include "vehicles/input/AxisWidget.h"

class SteeringWheel : public engine::Behaviour,
                      public engine::PointerDownHandler,
                      public engine::DragHandler,
                      public engine::PointerUpHandler {
  ENGINE_TYPE(SteeringWheel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Vector2 savePosition;
  engine::Vector2 newDir, oldDir;
  float m_MaxSteerAngle = 180;
  float m_BackSpeed = 720;
  std::string axisName = "Vertical";
  float zAngle = 0;
  float dir = 0;
  bool isDraging = false;
  AxisRegistration valueAxis;

  void Start() override;
  void OnEnable() override { valueAxis.Enable(axisName); }
  void OnDisable() override { valueAxis.Disable(); }
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData&) override { isDraging = false; }

  // Screen position of the wheel's centre.
  engine::Vector2 WheelPosition() const;
};
