#include "tools/utilities/MatColorAnim.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

void MatColorAnim::Reflect(engine::TypeInfo& t) {
  t.Field("shaderColorName", &MatColorAnim::shaderColorName);
  t.Field("time", &MatColorAnim::time);
  t.Field("ignoreTimeScale", &MatColorAnim::ignoreTimeScale);
  t.Method("StartMaterialAnimation", &MatColorAnim::StartMaterialAnimation);
  t.Method("StopMaterialAnimation", &MatColorAnim::StopMaterialAnimation);
}

void MatColorAnim::SaveColor() {
  if (saved) return;
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !r->sharedMaterial()) return;
  saved_ = r->material()->GetColor(shaderColorName);
  saved = true;
}

void MatColorAnim::Start() { SaveColor(); }

void MatColorAnim::StartMaterialAnimation() {
  SaveColor();
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !saved) return;
  auto m = r->material();
  engine::Tween::Kill(this);
  engine::Color end = saved_;
  end.a = 0.1f;
  const std::string property = shaderColorName;
  std::weak_ptr<engine::Material> weak = m;
  engine::Tween::To<engine::Color>(
      this,
      [weak, property] {
        auto mat = weak.lock();
        return mat ? mat->GetColor(property) : engine::Color{};
      },
      [weak, property](engine::Color c) {
        if (auto mat = weak.lock()) mat->SetColor(property, c);
      },
      end, time)
      ->SetLoops(10000, engine::LoopType::Yoyo)
      ->SetIgnoreTimeScale(ignoreTimeScale);
  animating_ = true;
}

void MatColorAnim::StopMaterialAnimation() {
  engine::Tween::Kill(this);
  animating_ = false;
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r || !saved || !r->sharedMaterial()) return;
  r->material()->SetColor(shaderColorName, saved_);
}
