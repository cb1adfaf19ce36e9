/*
 * Records overlay controls as commands in the render system's GuiState and matches clicks against
 * them. Colour and depth are copied into each command as it is issued, so SetColor and SetDepth
 * affect later controls only. Where controls overlap, the one called first takes the click.
 */
#include "engine/render/GUI.h"

#include "engine/render/RenderSystem.h"

namespace engine {

GuiState& GUI::State() { return RenderSystem::Get().gui; }
Color GUI::color() { return State().color; }
void GUI::SetColor(Color c) { State().color = c; }
int GUI::depth() { return State().depth; }
void GUI::SetDepth(int d) { State().depth = d; }

void GUI::DrawTexture(const Rect& position, std::shared_ptr<Texture> texture, ScaleMode scaleMode, bool) {
  if (!texture) return;
  GuiCommand c;
  c.kind = GuiCommand::Kind::Texture;
  c.rect = position;
  c.texture = std::move(texture);
  c.color = State().color;
  c.depth = State().depth;
  c.scaleMode = scaleMode;
  State().commands.push_back(std::move(c));
}

void GUI::Box(const Rect& position, const std::string& text) {
  State().commands.push_back({GuiCommand::Kind::Box, position, nullptr, State().color, text, State().depth});
}

void GUI::Label(const Rect& position, const std::string& text) {
  State().commands.push_back({GuiCommand::Kind::Label, position, nullptr, State().color, text, State().depth});
}

bool GUI::TakeClick(const Rect& r) {
  auto& clicks = State().clicks;
  for (size_t i = 0; i < clicks.size(); ++i)
    if (r.Contains(clicks[i])) {
      // Uses up a single click; a second one in the same rect stays for a later call.
      clicks.erase(clicks.begin() + static_cast<long>(i));
      return true;
    }
  return false;
}

bool GUI::Button(const Rect& position, const std::string& text) {
  State().commands.push_back({GuiCommand::Kind::Button, position, nullptr, State().color, text, State().depth});
  return TakeClick(position);
}

bool GUI::Toggle(const Rect& position, bool value, const std::string& text) {
  // The click is taken before the command is built, so the new state is drawn in this same pass.
  if (TakeClick(position)) value = !value;
  GuiCommand c{GuiCommand::Kind::Toggle, position, nullptr, State().color, text, State().depth};
  c.on = value;
  State().commands.push_back(std::move(c));
  return value;
}

// TakeClick does not read pendingClicks, so no control sees this click straight away.
void GUI::InjectClick(Vector2 p) { State().pendingClicks.push_back(p); }

}  // namespace engine
