/*
 * Starts an endless colour sequence on the renderer's material in Awake.
 */
#include "missions/triggers/ColorDoor.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

void ColorDoor::Awake() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) return;
  mat = renderer->material();
  if (!mat) return;
  // The lambdas capture this shared pointer, so the material stays alive as long as they do, even
  // if mat is reassigned.
  auto material = mat;
  auto get = [material] { return material->GetColor("_Color"); };
  auto set = [material](engine::Color c) { material->SetColor("_Color", c); };
  auto sequence = engine::Tween::NewSequence();
  // Three steps of 0.3 s make one round last 0.9 s.
  for (engine::Color c : {engine::Color::Red(), engine::Color::Green(), engine::Color{1, 0.92f, 0.016f, 1}})
    sequence->Append(engine::Tween::To<engine::Color>(get, set, c * 0.5f, 0.3f)->SetEase(engine::Ease::Linear));
  sequence->SetLoops(-1, engine::LoopType::Restart);
  sequence->SetTarget(this);
}
