#pragma once
// The scene's render settings: skybox material, ambient light and fog, per runtime.
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine {

struct RenderSettingsState {
  std::shared_ptr<Material> skybox;
  Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
  float ambientIntensity = 1.0f;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
};

class RenderSettings {
 public:
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  static Color ambientLight();
  static void SetAmbientLight(Color c);
  // The same colour under the name the game uses for the sky part of the ambient.
  static Color ambientSkyColor() { return ambientLight(); }
  static void SetAmbientSkyColor(Color c) { SetAmbientLight(c); }
  static RenderSettingsState& State();
};

}  // namespace engine
