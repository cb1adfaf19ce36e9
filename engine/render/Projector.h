#pragma once
// A projector's parameters (a material cast along its forward onto what it hits). Kept as a model; not drawn yet.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Behaviour {
  ENGINE_TYPE(Projector, Behaviour)
 public:
  static void Reflect(TypeInfo& t);
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  float fieldOfView = 60.0f;
  float aspectRatio = 1.0f;
  bool orthographic = false;
  float orthographicSize = 10.0f;
  int ignoreLayers = 0;
  std::shared_ptr<Material> material;
};

}  // namespace engine
