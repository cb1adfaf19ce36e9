#pragma once
// The immediate-mode overlay: behaviours call these from OnGUI each frame; what they draw is shown over everything
// else (rects in pixels from the top left). Lower `depth` draws on top.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/GuiEvent.h"

namespace engine {

class Texture;

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GuiCommand {
  enum class Kind { Texture, Box, Button, Toggle, Label };
  Kind kind = Kind::Texture;
  Rect rect;  // pixels, from the top left
  std::shared_ptr<Texture> texture;
  Color color = Color::White();
  std::string text;
  int depth = 0;
  bool on = false;
  ScaleMode scaleMode = ScaleMode::StretchToFill;
};

// Per runtime: the frame's commands and the clicks not yet taken by a control.
struct GuiState {
  Color color = Color::White();
  int depth = 0;
  std::vector<GuiCommand> commands;
  std::vector<Vector2> clicks;          // of this frame, top-left pixels
  std::vector<Vector2> pendingClicks;   // arrived since the last OnGUI pass
  std::vector<GuiEvent> events;         // of this frame
  std::vector<GuiEvent> pendingEvents;  // arrived since the last OnGUI pass
  const GuiEvent* current = nullptr;    // while an event pass runs
};

class GUI {
 public:
  static Color color();
  static void SetColor(Color c);
  static int depth();
  static void SetDepth(int d);
  static void DrawTexture(const Rect& position, std::shared_ptr<Texture> texture,
                          ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true);
  static void Box(const Rect& position, const std::string& text);
  static void Label(const Rect& position, const std::string& text);
  // True in the frame a click lands inside it (the click is then used up).
  static bool Button(const Rect& position, const std::string& text);
  static bool Toggle(const Rect& position, bool value, const std::string& text);
  // A click at a screen point in pixels from the top left (from the window's mouse or a test).
  static void InjectClick(Vector2 topLeftPosition);
  static GuiState& State();

 private:
  static bool TakeClick(const Rect& r);
};

}  // namespace engine
