#pragma once
// The vehicle's guide arrow: points at the forklift box to fetch, else at the level's latest main target.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class QuanLookAt : public engine::Behaviour {
  ENGINE_TYPE(QuanLookAt, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Transform> target;
  engine::Vector3 offset;
  engine::Ref<engine::GameObject> nearstestForkliftItem;

  void Start() override;
  void Update() override;
};
