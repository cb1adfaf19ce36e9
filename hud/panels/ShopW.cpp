/*
 * Swaps the coin adder tween for the shop by listening to the widget's own show and hide events.
 * The listeners are attached once, at creation, and check their reference before calling back.
 */
#include "hud/panels/ShopW.h"

#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ui/widget/UITween.h"

void ShopW::Reflect(engine::TypeInfo& t) {
  t.Method("OnShopShow", &ShopW::OnShopShow).Method("OnShopHide", &ShopW::OnShopHide);
}

void ShopW::OnCreate() {
  engine::Ref<ShopW> self(this);
  OnShow.AddListener([self] {
    if (self) self->OnShopShow();
  });
  OnHide.AddListener([self] {
    if (self) self->OnShopHide();
  });
}

void ShopW::OnShopShow() {
  UITween::HideTween("CoinAdder", true);
  CheckScene();
}

void ShopW::CheckScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // Outside this scene the slide-in tween is not started.
  if (scene && scene->name() == "ingame") UITween::ShowTween("Shopmove", true);
}

void ShopW::OnShopHide() { UITween::ShowTween("CoinAdder", true); }
