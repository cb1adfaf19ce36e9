#pragma once
// The on-screen counters that rewards fly to.
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

class FinalPosition {
 public:
  enum class PositionType {
    Money = 0,
    Gold = 1,
    TokenKey = 2,
    Color1 = 13,
    Color2 = 14,
    Color3 = 15,
    Color4 = 16,
    Color5 = 17,
    ColorTime1 = 18,
    ColorTime2 = 19,
    ColorTime3 = 20,
    ColorTime4 = 21,
    ColorTime5 = 22
  };
  ENGINE_NESTED_ENUM(PositionType, Money, Gold, TokenKey, Color1, Color2, Color3, Color4, Color5, ColorTime1,
                     ColorTime2, ColorTime3, ColorTime4, ColorTime5)

  // The root the message dialog and short notices are placed under: the scene object named "FWindow"; none
  // without one.
  static engine::Transform* GetFWindow() {
    engine::GameObject* window = engine::GameObject::Find("FWindow");
    return window ? window->transform() : nullptr;
  }
};
