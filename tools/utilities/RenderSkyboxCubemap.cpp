/*
 * Renders the camera's view into a cubemap and gives it to a list of materials. Update does so on
 * the frames that Due accepts while real-time reflection is on; RenderCubemap also returns the
 * cubemap to its caller.
 */
#include "tools/utilities/RenderSkyboxCubemap.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Time.h"

void RenderSkyboxCubemap::Reflect(engine::TypeInfo& t) {
  t.Field("useRealtimeReflection", &RenderSkyboxCubemap::useRealtimeReflection);
  t.Field("frameCountInterval", &RenderSkyboxCubemap::frameCountInterval);
  t.Field("textureSize", &RenderSkyboxCubemap::textureSize);
  t.Field("renderCamera", &RenderSkyboxCubemap::renderCamera);
  t.Field("alwayCreatNew", &RenderSkyboxCubemap::alwayCreatNew);
  t.Field("targetFormat", &RenderSkyboxCubemap::targetFormat);
  t.Field("targetMaterials", &RenderSkyboxCubemap::targetMaterials);
  t.Field("targetProprotyNames", &RenderSkyboxCubemap::targetProprotyNames);
  t.Field("saveTexturesPath", &RenderSkyboxCubemap::saveTexturesPath);
}

void RenderSkyboxCubemap::Update() {
  if (useRealtimeReflection && Due(engine::Time::frameCount())) RenderCubemap();
}

std::shared_ptr<engine::Cubemap> RenderSkyboxCubemap::RenderCubemap() {
  // Replaced only when the format differs and alwayCreatNew is set; otherwise the same object is
  // reused, and a changed textureSize alone has no effect on it.
  if (cubemap && cubemap->format() != targetFormat && alwayCreatNew) cubemap.reset();
  if (!cubemap) cubemap = std::make_shared<engine::Cubemap>(textureSize, targetFormat, false);
  ++renders_;
  // Without a camera the materials below still receive the cubemap.
  if (auto* camera = renderCamera.Get()) camera->RenderToCubemap(cubemap);
  for (size_t i = 0; i < targetMaterials.size(); ++i) {
    // Materials and names are paired by index, so an empty slot must keep its place in the list.
    // With three materials and two names, the third is reported and the first two are still
    // served.
    if (!targetMaterials[i]) continue;
    // An entry without a property name has nowhere to go.
    if (i >= targetProprotyNames.size() || targetProprotyNames[i].empty()) {
      engine::Log::Error("RenderSkyboxCubemap: material " + std::to_string(i) + " has no property name",
                         gameObject()->name());
      continue;
    }
    targetMaterials[i]->SetTexture(targetProprotyNames[i], cubemap);
  }
  return cubemap;
}
