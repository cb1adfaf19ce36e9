/*
 * Blinks a material by tweening the alpha of one colour property. Both Start and
 * StartMaterialAnimation go through TakeMaterial, which remembers the material and its untouched
 * colour; StopMaterialAnimation needs both to undo the blink. The tween is tied to the material as
 * its asset target, which is how stopping finds it.
 */
#include "tools/utilities/MatColorAnim.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

void MatColorAnim::Reflect(engine::TypeInfo& t) {
  t.Field("time", &MatColorAnim::time);
  t.Field("ignoreTimeScale", &MatColorAnim::ignoreTimeScale);
  t.Field("autoPlay", &MatColorAnim::autoPlay);
  t.Field("shaderColorName", &MatColorAnim::shaderColorName);
  t.Method("StartMaterialAnimation", &MatColorAnim::StartMaterialAnimation);
  t.Method("StopMaterialAnimation", &MatColorAnim::StopMaterialAnimation);
}

bool MatColorAnim::TakeMaterial() {
  if (taken_) return material != nullptr;
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->sharedMaterial()) return false;
  // Set only after the checks, so a call made without a renderer or material can be tried again
  // later. Once set, the colour is not read again, since a second start in mid-blink would record
  // a half-faded one.
  taken_ = true;
  material = r->material();
  tempColor = material->GetColor(shaderColorName);
  return true;
}

void MatColorAnim::Start() {
  TakeMaterial();
  if (autoPlay) StartMaterialAnimation();
}

void MatColorAnim::StartMaterialAnimation() {
  if (!TakeMaterial()) return;
  engine::Color end = tempColor;
  end.a = 0.1f;
  const std::string property = shaderColorName;
  // The callbacks hold the material weakly and do nothing once it is gone.
  std::weak_ptr<engine::Material> weak = material;
  engine::Tween::To<engine::Color>(
      [weak, property] {
        auto mat = weak.lock();
        return mat ? mat->GetColor(property) : engine::Color{};
      },
      [weak, property](engine::Color c) {
        if (auto mat = weak.lock()) mat->SetColor(property, c);
      },
      end, time)
      ->SetAssetTarget(material)
      ->SetLoops(10000, engine::LoopType::Yoyo)
      ->SetIgnoreTimeScale(ignoreTimeScale);
  animating_ = true;
}

void MatColorAnim::StopMaterialAnimation() {
  animating_ = false;
  if (!material) return;
  // Every blink on the material, also one started twice.
  engine::Tween::KillAsset(material.get());
  // Restored after the tweens are killed, as a running one would overwrite it.
  material->SetColor(shaderColorName, tempColor);
}
