#pragma once
// The OpenGL forward renderer: per camera, the sky or clear colour, opaque then transparent draws with one
// directional light, ambient and up to four point lights, textures and vertex colours; then the UI canvases
// (through a registered canvas drawer) and the overlay, in screen pixels. Meshes and textures are uploaded when
// their version changes and dropped once their asset is gone.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlText.h"

namespace engine {
class Runtime;
class Texture;
class Mesh;
class Cubemap;
}  // namespace engine

namespace engine::gl {

class GlRenderer : public RenderBackend {
 public:
  // Null, with the reason, when the shaders or the screen target cannot be made.
  static std::unique_ptr<GlRenderer> Create(Runtime& runtime, std::unique_ptr<GlContext> context, std::string& error);
  ~GlRenderer() override;

  std::string Name() const override { return context_->Describe(); }
  void BeginFrame() override;
  void DrawView(const RenderView& view) override;
  void DrawCanvases() override;
  void DrawOverlay(const std::vector<GuiCommand>& commands) override;
  bool ReadPixels(const RenderTexture* source, int x, int y, int width, int height, std::vector<Color32>& out) override;
  void Present() override;
  GlContext& Context() { return *context_; }

  // ---- 2D drawing in screen pixels (origin bottom left), for the overlay and canvases ---------------------------
  // Corners: bottom left, top left, top right, bottom right. A null texture draws the colour alone.
  void Quad2D(const Vector2 corners[4], const Rect& uv, Color color, const std::shared_ptr<Texture>& texture);
  // A polygon fan (first point in the centre), for radial fills.
  void Fan2D(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color,
             const std::shared_ptr<Texture>& texture);
  // One line of text whose left edge is at x and top at `top` (style: 1 bold, 2 italic, 3 both).
  // `font`: a font file, or empty for DejaVu Sans.
  void Text2D(const std::string& utf8, float pixelSize, int style, float x, float top, Color color,
              const std::string& font = {});
  float MeasureText(const std::string& utf8, float pixelSize, int style, const std::string& font = {});
  void SetClip2D(const std::optional<Rect>& clip);
  void Flush2D();

  // Canvas drawing lives with the UI; its library registers it here (once per drawer).
  using CanvasDrawer = void (*)(GlRenderer& renderer);
  static void RegisterCanvasDrawer(CanvasDrawer drawer);

 private:
  struct TextureEntry {
    std::weak_ptr<const void> owner;
    uint64_t version = 0;
    unsigned id = 0;
  };
  struct MeshEntry {
    std::weak_ptr<const void> owner;
    uint64_t version = 0;
    unsigned vao = 0, buffers[5] = {};
    std::vector<std::pair<size_t, int>> subMeshes;  // index offset, count
  };
  struct TargetEntry {
    std::weak_ptr<const void> owner;
    int width = 0, height = 0, depth = 0;
    unsigned fbo = 0, color = 0, depthBuffer = 0;
  };
  struct CubeEntry {
    std::weak_ptr<const void> owner;
    uint64_t version = 0;
    unsigned ids[6] = {};
  };

  GlRenderer(Runtime& runtime, std::unique_ptr<GlContext> context);
  bool Init(std::string& error);
  bool MakeScreenTarget(int width, int height);
  unsigned ScreenFramebuffer() const { return screenFbo_; }
  unsigned TextureId(const std::shared_ptr<Texture>& texture);
  unsigned UploadTexture(const Texture& texture, unsigned existing);
  const MeshEntry* MeshFor(const std::shared_ptr<Mesh>& mesh);
  TargetEntry* TargetFor(const std::shared_ptr<RenderTexture>& target);
  void DrawSky(const RenderView& view);
  void DrawItem(const engine::DrawItem& item, bool transparent);
  void DrawProjectors(const RenderView& view);
  void SetLights(const RenderView& view);
  void Begin2D();
  void Push2D(float x, float y, float u, float v, Color c);
  void Use2DTexture(unsigned id, int mode);
  void Prune();

  Runtime& runtime_;
  std::unique_ptr<GlContext> context_;
  GlProgram meshProgram_, skyProgram_, program2D_, decalProgram_;
  GlText text_;
  unsigned white_ = 0;
  unsigned screenFbo_ = 0, screenColor_ = 0, screenDepth_ = 0;
  int screenWidth_ = 0, screenHeight_ = 0;
  int appliedWidth_ = 0, appliedHeight_ = 0;
  bool appliedFullScreen_ = false;
  unsigned spriteVao_ = 0, spriteBuffers_[4] = {};
  unsigned skyVao_ = 0, skyBuffer_ = 0;
  unsigned vao2D_ = 0, buffer2D_ = 0;
  std::vector<float> vertices2D_;
  unsigned texture2D_ = 0;
  int mode2D_ = 0;
  std::map<const void*, TextureEntry> textures_;
  std::map<const void*, MeshEntry> meshes_;
  std::map<const void*, TargetEntry> targets_;
  std::map<const void*, CubeEntry> cubes_;
};

}  // namespace engine::gl
