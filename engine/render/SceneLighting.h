#pragma once
// A scene's lighting settings as authored content: the skybox material, ambient light and fog it brings. They become
// the render settings when the component is enabled, so loading the scene applies them.
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class SceneLighting : public Behaviour {
  ENGINE_TYPE(SceneLighting, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  void OnEnable() override;

  std::shared_ptr<Material> skybox;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
};

}  // namespace engine
