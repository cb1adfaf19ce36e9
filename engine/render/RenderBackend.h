#pragma once
// What the render system needs from a GPU back end. The model never includes a graphics header; a back end
// (OpenGL in engine/render/gl) implements this and is handed to the render system.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/GUI.h"
#include "engine/render/RenderView.h"

namespace engine {

class RenderTexture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string Name() const = 0;
  // Start of the frame: apply a requested screen size, report the real one into the screen state.
  virtual void BeginFrame() {}
  // Draws one camera's pass into its target (the screen or a render texture).
  virtual void DrawView(const RenderView& view) = 0;
  // After every camera: the UI canvases.
  virtual void DrawCanvases() {}
  // Last: the overlay, in draw order.
  virtual void DrawOverlay(const std::vector<GuiCommand>& commands) = 0;
  // Pixels (bottom row first) of a render texture, or of the screen when `source` is null.
  virtual bool ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                          std::vector<Color32>& out) = 0;
  // End of the frame: show it.
  virtual void Present() = 0;
};

}  // namespace engine
