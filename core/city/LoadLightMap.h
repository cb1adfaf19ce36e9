#pragma once
// Meant to replace the scene's light maps by one green light map; the render model has no light maps yet, so it
// only carries the authored texture.
#include <memory>

#include "engine/object/Component.h"
#include "engine/render/Texture2D.h"

class LoadLightMap : public engine::Behaviour {
  ENGINE_TYPE(LoadLightMap, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("greenLightMap", &LoadLightMap::greenLightMap); }

  std::shared_ptr<engine::Texture2D> greenLightMap;
};
