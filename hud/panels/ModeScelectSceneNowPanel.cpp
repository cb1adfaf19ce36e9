/*
 * Creates the holder of the remembered panel on first request and returns that same one
 * afterwards; after ForgetSington the next request makes a new one.
 */
#include "hud/panels/ModeScelectSceneNowPanel.h"

#include "engine/object/GameObject.h"

void ModeScelectSceneNowPanel::Reflect(engine::TypeInfo& t) {
  t.Field("nowPanel", &ModeScelectSceneNowPanel::nowPanel);
  t.Method("ResetState", &ModeScelectSceneNowPanel::ResetState);
}

ModeScelectSceneNowPanel* ModeScelectSceneNowPanel::GetSington() {
  if (!sington) {
    engine::GameObject* holder = engine::GameObject::Create("ModeScelectSceneNowPanel");
    engine::DontDestroyOnLoad(holder);
    sington = holder->AddComponent<ModeScelectSceneNowPanel>();
  }
  return sington.Get();
}
