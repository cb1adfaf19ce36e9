/*
 * Starts an endless eased colour tween on the renderer's material, 0.8 long in each direction, or
 * does nothing when there is no renderer or material.
 */
#include "tools/utilities/Pai.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

void Pai::Start() {
  auto* r = GetComponent<engine::Renderer>();
  if (!r || !r->sharedMaterial()) return;
  mat = r->material();
  // Held weakly by the callbacks, which do nothing once the material is gone.
  std::weak_ptr<engine::Material> weak = mat;
  engine::Tween::To<engine::Color>(
      [weak] {
        auto m = weak.lock();
        return m ? m->color() : engine::Color{};
      },
      [weak](engine::Color c) {
        if (auto m = weak.lock()) m->SetColorMain(c);
      },
      engine::Color(0.5f, 0.5f, 0.5f, 0.5f), 0.8f)
      ->SetAssetTarget(mat)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}
