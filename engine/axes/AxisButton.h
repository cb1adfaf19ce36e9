#pragma once
// An on-screen pedal or direction-pad button (on a UI graphic): while pressed it writes `pressedValue` to its axis
// of the virtual input-axis manager, otherwise 0; readers see that times the axis multiplier (a reverse switch sets
// -1). Pressed by the UI's pointer events, or by PointerDown / PointerUp (also callable by name).
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class VirtualAxis;

class AxisButton : public Behaviour, public PointerDownHandler, public PointerUpHandler {
  ENGINE_TYPE(AxisButton, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::string axisName = "Vertical";
  float pressedValue = 1;
  float axisMultiplier = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void PointerDown();
  void PointerUp();
  void OnPointerDown(PointerEventData&) override { PointerDown(); }
  void OnPointerUp(PointerEventData&) override { PointerUp(); }
  bool IsPressed() const { return pressed_; }
  float AxisMultiplier() const { return axisMultiplier; }
  void SetAxisMultiplier(float multiplier);
  const std::shared_ptr<VirtualAxis>& Axis() const { return axis_; }

 private:
  void Write();
  std::shared_ptr<VirtualAxis> axis_;
  bool pressed_ = false;
};

}  // namespace engine
