/*
 * Cycles a label through strs by having Change schedule its own next run. Start picks a random
 * index, then Change steps past it, so the first text shown is the one after the pick.
 */
#include "hud/panels/ChangeText.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/ui/GraphicTween.h"
#include "engine/ui/Text.h"

void ChangeText::Reflect(engine::TypeInfo& t) {
  t.Field("strs", &ChangeText::strs).Field("nowIndex", &ChangeText::nowIndex).Field("changetime", &ChangeText::changetime);
  t.Method("Change", &ChangeText::Change);
}

void ChangeText::Start() {
  if (strs.empty()) {
    engine::Log::Error("ChangeText " + gameObject()->name() + " has no texts to show");
    return;
  }
  nowIndex = engine::Runtime::Current().Random().Range(0, static_cast<int>(strs.size()));
  Change();
}

void ChangeText::Change() {
  if (strs.empty()) return;
  // Wraps to 0 after the last text and from a negative index: with 3 texts, 2 goes to 0.
  nowIndex = nowIndex + 1 >= static_cast<int>(strs.size()) || nowIndex < 0 ? 0 : nowIndex + 1;
  Invoke("Change", changetime);
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  label->text = strs[static_cast<size_t>(nowIndex)];
  engine::Color c = label->color;
  c.a = 0;
  label->color = c;
  engine::GraphicTween::Fade(label, 1, 0.5f);
}
