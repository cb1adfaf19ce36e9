#pragma once
// Empty components test scenes carry, and the record of one moving cloud; none has behaviour.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class DemoScript2 : public engine::Behaviour {
  ENGINE_TYPE(DemoScript2, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

class TestButton : public engine::Behaviour {
  ENGINE_TYPE(TestButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

class Ball : public engine::Behaviour {
  ENGINE_TYPE(Ball, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

struct Cloud {
  float m_MoveSpeed = 0;
  engine::Ref<engine::GameObject> m_Cloud;
  engine::Ref<engine::GameObject> m_CloudFollower;
  engine::Vector3 m_OriginalLocalPos;
};
