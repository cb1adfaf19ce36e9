#pragma once
// Puts its object under a chosen parent, when created or on its first frame.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class SetParentTransform : public engine::Behaviour {
  ENGINE_TYPE(SetParentTransform, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Transform> targetParent;
  bool initInAwake = false;
  bool worldPositionStays = true;

  void Awake() override {
    if (initInAwake) Init();
  }
  void Start() override {
    if (!initInAwake) Init();
  }

 private:
  void Init() { transform()->SetParent(targetParent.Get(), worldPositionStays); }
};
