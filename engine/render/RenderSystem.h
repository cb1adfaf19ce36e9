#pragma once
// The frame's rendering: in the Render hook, cull every enabled camera (in depth order, render-texture cameras
// included), update renderer visibility, run the overlay's OnGUI pass and, when a back end exists, draw it all.
// At the end of the frame (after end-of-frame waits, which may read the screen back) due screenshots are written
// and the frame is shown. Without a back end everything but the drawing still runs.
// Drawing on demand (the off-screen back end of headless runs): culling, visibility and OnGUI still run every
// frame, but a frame is drawn only when its picture is read - a due screenshot, `ReadScreen`, a texture's
// `ReadPixels` - since nobody looks at the others and software drawing is most of a headless frame's cost.
// A frame that will not be drawn (nothing due, or no back end at all) is culled for visibility alone: its views
// list the renderers seen but no draw items; a read later in the frame makes them then.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/GUI.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;
class Camera;
class Cubemap;
class Renderer;
class RenderTexture;

class RenderSystem : public RuntimeSystem {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;
  // Late in every hook: rendering sees the frame's final state.
  int Order() const override { return 1000; }

  // Of the current runtime (made on first use).
  static RenderSystem& Get();

  void SetBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend* Backend() const { return backend_.get(); }

  void BeginFrame() override;
  void Render() override;
  void EndOfFrame() override;

  // Draws one camera now (render on demand). False, with an error, without a back end.
  bool RenderCameraNow(Camera& camera);
  bool RenderCameraToCubemap(Camera& camera, Cubemap& cubemap);
  // Saves the screen at the end of frame `frame` (Time.frameCount) as PNG (or JPG by extension).
  bool RequestScreenshot(int frame, const std::filesystem::path& file);
  // Reads the whole screen of the frame being finished into an image (bottom row first).
  bool ReadScreen(PixelImage& out);

  // Draw only the frames whose picture is read (see above); off by default.
  void SetDrawOnDemand(bool onDemand) { drawOnDemand_ = onDemand; }
  bool DrawOnDemand() const { return drawOnDemand_; }
  // Draws the last culled frame now if on-demand drawing skipped it (before reading its picture back).
  void EnsureFrameDrawn();
  // How many frames were drawn, for tests.
  int64_t FramesDrawn() const { return framesDrawn_; }

  // The camera passes of the last rendered frame, for tests and tools (their pointers are stale after it).
  const std::vector<RenderView>& LastViews() const { return views_; }

  RenderSettingsState settings;
  std::shared_ptr<RenderTexture> activeTexture;
  GuiState gui;

 private:
  struct Shot {
    int frame;
    std::filesystem::path file;
  };
  void RunOnGui();
  // The camera passes of the frame; without draw lists when the frame will not be drawn.
  void CullViews(bool drawLists);
  void UpdateVisibility();
  void WriteShot(const Shot& shot);
  void DrawFrame();
  bool ShotDue(int64_t frame) const;

  Runtime& runtime_;
  std::unique_ptr<RenderBackend> backend_;
  std::vector<RenderView> views_;
  std::vector<Ref<Renderer>> visible_;
  std::vector<Shot> shots_;
  bool drawOnDemand_ = false;
  bool frameDrawn_ = true;  // whether the views culled last have been drawn
  int64_t framesDrawn_ = 0;
};

namespace render {
// Saves the screen of frame `frame` (1 is the first frame) to `file`; false with a clear error when there is no GPU
// context to capture from.
bool RequestScreenshot(Runtime& runtime, int frame, const std::filesystem::path& file);
// Reads a command-line "FRAME:FILE.png" (or .jpg); false with the reason in `error`.
bool ParseScreenshotArgument(std::string_view text, int& frame, std::filesystem::path& file, std::string& error);
}  // namespace render

}  // namespace engine
