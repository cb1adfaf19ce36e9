#pragma once
// Renders a reflection cube map from a camera every few frames and hands it to materials by property name.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"

class RenderSkyboxCubemap : public engine::Behaviour {
  ENGINE_TYPE(RenderSkyboxCubemap, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool useRealtimeReflection = false;
  int frameCountInterval = 30;  // 0 or less: every frame
  int textureSize = 128;
  engine::Ref<engine::Camera> renderCamera;
  bool alwayCreatNew = true;
  std::shared_ptr<engine::Cubemap> cubemap;
  engine::TextureFormat targetFormat = engine::TextureFormat::RGB24;
  std::vector<std::shared_ptr<engine::Material>> targetMaterials;
  std::vector<std::string> targetProprotyNames;
  std::string saveTexturesPath;

  void Update() override;
  // Whether frame `frame` renders.
  bool Due(long long frame) const { return frameCountInterval < 1 || frame % frameCountInterval == 0; }
  int RenderCount() const { return renders_; }

 private:
  std::shared_ptr<engine::Cubemap> RenderCubemap();
  int renders_ = 0;
};
