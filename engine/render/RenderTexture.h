#pragma once
// A texture cameras render into. Its pixels live with the back end; `RenderTexture::active()` is where ReadPixels
// reads from (the screen when none). Loaded by path from ".rendertexture.json": {"width": 256, "height": 256,
// "depth": 24}.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  // Sizes are clamped to 1..8192; depth is 0, 16 or 24 bits.
  RenderTexture(int width = 256, int height = 256, int depth = 24);
  int depth() const { return depth_; }
  bool Create() { return created_ = true; }
  bool IsCreated() const { return created_; }
  void Release() {
    created_ = false;
    Touch();
  }
  void DiscardContents() {}

  // The active render target of the current runtime (null: the screen).
  static std::shared_ptr<RenderTexture> active();
  static void SetActive(std::shared_ptr<RenderTexture> texture);

 private:
  int depth_;
  bool created_ = false;
};

// Reads a RenderTexture from its file (the loader its library registers).
std::shared_ptr<Asset> LoadRenderTextureAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
