/*
 * Picks an index into the material list and hands that material to the main renderer and the
 * additional ones. RandomColor and NextColorMaterial store their choice in id before applying it.
 */
#include "tools/utilities/RandomMaterial.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Random.h"

void RandomMaterial::Reflect(engine::TypeInfo& t) {
  t.Field("id", &RandomMaterial::id);
  t.Field("colorfulMaterial", &RandomMaterial::colorfulMaterial);
  t.Field("meshRenderer", &RandomMaterial::meshRenderer);
  t.Field("additionRenderer", &RandomMaterial::additionRenderer);
  t.Method("RandomColor", &RandomMaterial::RandomColor);
  t.Method("NextColorMaterial", &RandomMaterial::NextColorMaterial);
  // The cast picks the overload with an index, as the bare name would be ambiguous.
  t.Method("SetMaterial", static_cast<void (RandomMaterial::*)(int)>(&RandomMaterial::SetMaterial));
}

void RandomMaterial::RandomColor() {
  if (colorfulMaterial.empty()) {
    engine::Log::Error("RandomMaterial: no materials to choose from", gameObject()->name());
    return;
  }
  id = engine::Random::Range(0, static_cast<int>(colorfulMaterial.size()));
  SetMaterial(id);
}

void RandomMaterial::NextColorMaterial() {
  if (colorfulMaterial.empty()) return;
  // Wraps at the end: with three materials, 2 is followed by 0.
  id = (id + 1) % static_cast<int>(colorfulMaterial.size());
  SetMaterial(id);
}

void RandomMaterial::SetMaterial(int index) {
  // An index outside the list changes nothing. A valid one is applied without touching id, so
  // NextColorMaterial goes on from id.
  if (index < 0 || index >= static_cast<int>(colorfulMaterial.size())) return;
  const auto& m = colorfulMaterial[static_cast<size_t>(index)];
  if (auto* r = meshRenderer.Get()) r->SetSharedMaterial(m);
  for (const auto& extra : additionRenderer)
    if (auto* r = extra.Get()) r->SetSharedMaterial(m);
}
