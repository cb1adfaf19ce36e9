#pragma once
// Switches a mesh renderer on or off when created or on its first frame, and on request.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

class MeshRendererInit : public engine::Behaviour {
  ENGINE_TYPE(MeshRendererInit, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool initInAwake = true;
  engine::Ref<engine::MeshRenderer> targetRenderer;
  bool targetFlag = false;

  void Awake() override {
    if (initInAwake) SetMeshRendererState();
  }
  void Start() override {
    if (!initInAwake) SetMeshRendererState();
  }
  void SetMeshRendererState();
  void SetMeshRendererStateTo(bool flag) {
    targetFlag = flag;
    SetMeshRendererState();
  }
  void AuthoringSetUp() { targetRenderer = GetComponent<engine::MeshRenderer>(); }
};
