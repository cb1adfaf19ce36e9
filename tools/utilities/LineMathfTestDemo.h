#pragma once
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "tools/utilities/LineMathf.h"

// The editor's overlay of LineMathf; its fields stay for scenes that carry it.
class LineMathfTestDemo : public engine::Behaviour {
  ENGINE_TYPE(LineMathfTestDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<LineMathf> lineMathf;
  engine::Ref<engine::Transform> targetPoint, point1, point2, resultPoint;
  engine::Vector3 resultPosition;
};
