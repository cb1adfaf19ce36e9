#pragma once
// A screen area that turns a finger (or the left mouse button) dragged across it into two axes: the drag of the
// frame in pixels x `sensitivity`, 0 while nothing drags. It writes them to the touch-joystick layer and, while
// enabled, as registered axes of the virtual input-axis manager. A drag belongs to the pad when it starts inside
// `area` (a fraction of the screen: x, y, width, height from the bottom left).
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class VirtualAxis;

class TouchPad : public Behaviour {
  ENGINE_TYPE(TouchPad, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  std::string axisNameX = "TX";
  std::string axisNameY = "TY";
  Rect area = Rect(0, 0, 1, 1);
  float sensitivity = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool IsDragging() const { return finger_ != kNone; }

 private:
  static constexpr int kNone = -2, kMouse = -1;
  bool InArea(Vector2 screenPoint) const;
  void Write(Vector2 value);

  std::shared_ptr<VirtualAxis> axisX_, axisY_;
  int finger_ = kNone;
  Vector2 lastMouse_;
};

}  // namespace engine
