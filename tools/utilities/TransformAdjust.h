#pragma once
// Changes one property of its object's transform by a set amount, with one step of undo: tools and bound buttons
// nudge, scale or place objects without code of their own.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

// Self and Local both mean values relative to the parent.
enum class TransformAdjustSpace { World = 0, Self = 1, Local = 2 };
ENGINE_ENUM(TransformAdjustSpace, World, Self, Local)
enum class TransformProperties { Position = 0, Rotaition = 1, Scale = 2 };
ENGINE_ENUM(TransformProperties, Position, Rotaition, Scale)
enum class TransformAdjustCalculation { Addition = 0, multiply = 1, Divide = 2, SetValue = 3 };
ENGINE_ENUM(TransformAdjustCalculation, Addition, multiply, Divide, SetValue)

class TransformAdjust : public engine::Behaviour {
  ENGINE_TYPE(TransformAdjust, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  TransformAdjustSpace targetSpace = TransformAdjustSpace::Self;
  TransformProperties targetProperties = TransformProperties::Position;
  TransformAdjustCalculation targetCaculation = TransformAdjustCalculation::Addition;
  engine::Vector3 adjustValue;
  engine::Vector3 oldValue;

  // The chosen property in the chosen space; the scale is always the local one. Rotations are Euler angles.
  engine::Vector3 CurrentValue() const;
  void SetCurrentValue(const engine::Vector3& value);

  void Adjust();
  // Swaps the value before the last adjustment back in, so a second undo restores the adjusted value.
  void UndoLastAdjust();
};
