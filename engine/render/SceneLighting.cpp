/*
 * Copies a component's authored lighting into the shared render settings when it is enabled. Later
 * edits to the fields reach the settings only at the next enable.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/RenderSettings.h"

namespace engine {

void SceneLighting::Reflect(TypeInfo& t) {
  t.Field("skybox", &SceneLighting::skybox);
  t.Field("ambientLight", &SceneLighting::ambientLight);
  t.Field("ambientIntensity", &SceneLighting::ambientIntensity);
  t.Field("fog", &SceneLighting::fog);
  t.Field("fogColor", &SceneLighting::fogColor);
  t.Field("fogDensity", &SceneLighting::fogDensity);
}

void SceneLighting::OnEnable() {
  RenderSettingsState& s = RenderSettings::State();
  // Without a skybox the current one stays; the other values overwrite unconditionally.
  if (skybox) s.skybox = skybox;
  s.ambientLight = ambientLight;
  s.ambientIntensity = ambientIntensity;
  s.fog = fog;
  s.fogColor = fogColor;
  s.fogDensity = fogDensity;
}

}  // namespace engine
