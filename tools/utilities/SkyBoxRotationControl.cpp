/*
 * Advances the material's rotation every frame and keeps its starting value in oldValue, read just
 * before the first turn. With detection on, Update first follows the scene's current skybox, so a
 * new one turns in the same frame.
 */
#include "tools/utilities/SkyBoxRotationControl.h"

#include <cmath>

#include "engine/object/TypeInfo.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Time.h"

void SkyBoxRotationControl::Reflect(engine::TypeInfo& t) {
  t.Field("detectRenderSettingSkybox", &SkyBoxRotationControl::detectRenderSettingSkybox);
  t.Field("speed", &SkyBoxRotationControl::speed);
  t.Field("skybox", &SkyBoxRotationControl::skybox);
}

void SkyBoxRotationControl::Update() {
  if (detectRenderSettingSkybox) ChangeSkyBox(engine::RenderSettings::skybox());
  UpdateSkypboxRotation();
}

void SkyBoxRotationControl::ChangeSkyBox(const std::shared_ptr<engine::Material>& material) {
  if (material == skybox) return;
  // Restored before skybox is replaced, while the old material is still at hand; the -1 below
  // makes the next turn read the new material's start.
  if (skybox && oldValue >= 0) skybox->SetFloat("_Rotation", oldValue);
  oldValue = -1;
  skybox = material;
}

void SkyBoxRotationControl::UpdateSkypboxRotation() {
  if (!skybox) return;
  if (oldValue < 0) oldValue = currentValue = skybox->GetFloat("_Rotation");
  currentValue += speed * engine::Time::deltaTime();
  // Wraps both ways: 370 becomes 10 and -10 becomes 350.
  currentValue -= 360.0f * std::floor(currentValue / 360.0f);
  // A tiny negative value can round up to exactly 360 in the wrap.
  if (currentValue >= 360) currentValue = 0;
  skybox->SetFloat("_Rotation", currentValue);
}

void SkyBoxRotationControl::OnDestroy() {
  if (skybox && oldValue >= 0) skybox->SetFloat("_Rotation", oldValue);
}
