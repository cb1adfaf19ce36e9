/*
 * Forwards each access to the settings held by the current RenderSystem; State() returns a
 * reference, so changes through it take effect there directly.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/RenderSystem.h"

namespace engine {

RenderSettingsState& RenderSettings::State() { return RenderSystem::Get().settings; }
std::shared_ptr<Material> RenderSettings::skybox() { return State().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { State().skybox = std::move(m); }
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(Color c) { State().ambientLight = c; }

}  // namespace engine
