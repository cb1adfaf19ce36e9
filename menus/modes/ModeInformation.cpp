/*
 * Creates the shared holder on the first request and returns the same one while it exists.
 */
#include "menus/modes/ModeInformation.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

void ModeInformation::Reflect(engine::TypeInfo& t) { t.Field("NowMode", &ModeInformation::NowMode); }

ModeInformation* ModeInformation::GetSington() {
  if (!sington) {
    engine::GameObject* holder = engine::GameObject::Create("ModeInformationSington");
    // Without this, NowMode would be lost at the next scene load.
    engine::KeepAcrossLoads(holder);
    sington = holder->AddComponent<ModeInformation>();
  }
  return sington.Get();
}
