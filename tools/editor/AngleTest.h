#pragma once
// The unsigned angle between the forward directions of two objects, 0 to 180 degrees.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class AngleTest : public engine::Behaviour {
  ENGINE_TYPE(AngleTest, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> cube1, cube2;
  float angles = 0;
  void getAngles();

 private:
  static float angle_360(const engine::Vector3& from, const engine::Vector3& to);
};
