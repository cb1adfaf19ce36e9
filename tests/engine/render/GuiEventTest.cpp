// The overlay's input events: one OnGUI pass per pending event before the drawing pass, whose commands alone are
// kept; clicks belong to the drawing pass.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/GUI.h"
#include "engine/render/GuiEvent.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine::testing {
namespace {

// Notes what GuiEvent::current() holds on each OnGUI call and draws one button each time, so the
// tests can tell how many passes ran, in what order, and which of them took the click.
class GuiRecorder : public Behaviour {
  ENGINE_TYPE(GuiRecorder, Behaviour)
 public:
  static void Reflect(TypeInfo&) {}
  void OnGUI() override {
    const GuiEvent& e = GuiEvent::current();
    seen.push_back(e.type);
    deltas.push_back(e.delta);
    if (GUI::Button(Rect(0, 0, 100, 100), "b")) ++clicks;
  }
  std::vector<GuiEventType> seen;
  std::vector<Vector2> deltas;
  int clicks = 0;
};
ENGINE_TEST_TYPE(GuiRecorder)

class GuiEvents : public RuntimeFixture {};

TEST_F(GuiEvents, EachEventGetsAPassBeforeTheDrawingPass) {
  auto* probe = GameObject::Create("Probe")->AddComponent<GuiRecorder>();
  Step();
  // The first step has already recorded passes of its own. Clearing both lists makes index 0 below
  // the first pass of the step that carries the injected events.
  probe->seen.clear();
  probe->deltas.clear();
  GuiEvent drag;
  drag.type = GuiEventType::MouseDrag;
  drag.delta = {3, -4};
  GuiEvent::Inject(drag);
  GuiEvent scroll;
  scroll.type = GuiEventType::ScrollWheel;
  scroll.delta = {0, 1};
  GuiEvent::Inject(scroll);
  GUI::InjectClick({50, 50});
  Step();
  ASSERT_EQ(probe->seen.size(), 3u);
  EXPECT_EQ(probe->seen[0], GuiEventType::MouseDrag);
  EXPECT_EQ(probe->deltas[0], Vector2(3, -4));
  EXPECT_EQ(probe->seen[1], GuiEventType::ScrollWheel);
  EXPECT_EQ(probe->seen[2], GuiEventType::Repaint);
  EXPECT_EQ(probe->clicks, 1) << "the click is taken once, in the drawing pass";
  // Button ran in all three passes, yet one command remains, so what the two event passes issued
  // has been dropped.
  EXPECT_EQ(GUI::State().commands.size(), 1u) << "only the drawing pass's button is drawn";
  EXPECT_EQ(GuiEvent::current().type, GuiEventType::Repaint) << "outside the passes";
  Step();
  // The three passes of the step before plus one Repaint; a replayed drag or scroll would make it
  // more.
  EXPECT_EQ(probe->seen.size(), 4u) << "events are used once";
}

}  // namespace
}  // namespace engine::testing
