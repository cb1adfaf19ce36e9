/*
 * Reads the running event from the shared overlay state, falling back to a static Repaint, and
 * queues new ones.
 */
#include "engine/render/GuiEvent.h"

#include "engine/render/RenderSystem.h"

namespace engine {

const GuiEvent& GuiEvent::current() {
  static const GuiEvent repaint;
  const GuiState& s = RenderSystem::Get().gui;
  return s.current ? *s.current : repaint;
}

void GuiEvent::Inject(const GuiEvent& e) { RenderSystem::Get().gui.pendingEvents.push_back(e); }

}  // namespace engine
