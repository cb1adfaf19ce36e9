/*
 * Measures the angle between two objects' forward directions when getAngles is called and keeps it
 * in angles. If either object is unset, the previous result stays.
 */
#include "tools/editor/AngleTest.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

void AngleTest::Reflect(engine::TypeInfo& t) {
  t.Field("cube1", &AngleTest::cube1);
  t.Field("cube2", &AngleTest::cube2);
  t.Method("getAngles", &AngleTest::getAngles);
}

// A zero direction reads 0.
float AngleTest::angle_360(const engine::Vector3& from, const engine::Vector3& to) {
  const float m = from.Magnitude() * to.Magnitude();
  if (m < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where acos would return NaN, so it is clamped
  // first.
  return std::acos(std::clamp(engine::Vector3::Dot(from, to) / m, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

void AngleTest::getAngles() {
  if (!cube1 || !cube2) return;
  angles = angle_360(cube1->transform()->forward(), cube2->transform()->forward());
}
