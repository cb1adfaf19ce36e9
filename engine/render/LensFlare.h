#pragma once
// A lens flare's parameters (a glow drawn where its light is seen). Kept as a model; not drawn yet.
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Texture2D.h"

namespace engine {

class LensFlare : public Behaviour {
  ENGINE_TYPE(LensFlare, Behaviour)
 public:
  static void Reflect(TypeInfo& t);
  float brightness = 1.0f;
  Color color = Color::White();
  float fadeSpeed = 3.0f;
  std::shared_ptr<Texture2D> flare;
};

}  // namespace engine
