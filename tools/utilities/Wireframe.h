#pragma once
// A toggle near the lower left corner that switches the mesh renderers of its object and its active descendants;
// the object goes off on devices below shader level 40.
#include "engine/object/Component.h"

class Wireframe : public engine::Behaviour {
  ENGINE_TYPE(Wireframe, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Start() override;
  void OnGUI() override;
};
