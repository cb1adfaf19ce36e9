#pragma once
// A projector casts its material along its forward onto the opaque meshes inside its frustum (a decal, e.g. a blob
// shadow under a vehicle or a hook). The texture is the material's "_ShadowTex", else its "_MainTex", tinted by its
// colour; layers set in `ignoreLayers` (a bit per layer) receive nothing, nor does the projector's own object tree,
// so a vehicle's shadow falls on the ground and not on its roof.
#include <memory>

#include "engine/core/Matrix4x4.h"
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

  // World to the projector's clip space: inside its frustum x, y and z lie in -1..1.
  Matrix4x4 worldToProjectorClip() const;
};

}  // namespace engine
