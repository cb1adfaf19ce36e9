/*
 * Draws four debug buttons that switch between three snow effect objects, with at most one active
 * after a press.
 */
#include "core/city/Snow.h"

#include "engine/render/GUI.h"

void Snow::Reflect(engine::TypeInfo& t) {
  t.Field("Blizzard", &Snow::Blizzard);
  t.Field("FastSnow", &Snow::FastSnow);
  t.Field("FluffySnow", &Snow::FluffySnow);
}

// Unset references are skipped before the comparison, so nullptr matches none of the effects and
// turns them all off.
void Snow::ShowOnly(engine::GameObject* effect) {
  for (engine::GameObject* g : {Blizzard.Get(), FastSnow.Get(), FluffySnow.Get()})
    if (g) g->SetActive(g == effect);
}

void Snow::OnGUI() {
  if (engine::GUI::Button(engine::Rect(10, 10, 120, 30), "Blizzard")) ShowOnly(Blizzard.Get());
  if (engine::GUI::Button(engine::Rect(10, 50, 120, 30), "FastSnow")) ShowOnly(FastSnow.Get());
  if (engine::GUI::Button(engine::Rect(10, 90, 120, 30), "FluffySnow")) ShowOnly(FluffySnow.Get());
  if (engine::GUI::Button(engine::Rect(10, 130, 120, 30), "Close")) ShowOnly(nullptr);
}
