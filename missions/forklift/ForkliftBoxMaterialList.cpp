/*
 * Switches a renderer between the two materials of a pair by looking up the one it wears now.
 * ChangeState gets the scene's list through Instance, asks GetColorMaterial for the pair holding
 * the renderer's shared material, and puts the wanted member back on it.
 */
#include "missions/forklift/ForkliftBoxMaterialList.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/runtime/Time.h"

ForkliftBoxMaterialList* ForkliftBoxMaterialList::Instance() {
  if (!_instance) _instance = engine::Ref<ForkliftBoxMaterialList>(engine::FindObjectOfType<ForkliftBoxMaterialList>());
  return _instance.Get();
}

// Either member matches, so a renderer already highlighted still finds its pair and asking twice
// for one state changes nothing.
const ForkliftBoxMaterialList::ColorMaterial* ForkliftBoxMaterialList::GetColorMaterial(
    const std::shared_ptr<engine::Material>& oldMaterial) const {
  for (const auto& pair : colors)
    if (oldMaterial && (pair.normalMaterial == oldMaterial || pair.hightLightMaterial == oldMaterial)) return &pair;
  return nullptr;
}

void ForkliftBoxMaterialList::ChangeState(engine::Renderer* renderer, bool highlighted) {
  ForkliftBoxMaterialList* list = Instance();
  if (!list) {
    engine::Log::Error("Null ForkliftBoxMaterialList Item " + engine::Strings::ToString(engine::Time::time()));
    return;
  }
  if (!renderer || !renderer->sharedMaterial()) return;
  if (const ColorMaterial* pair = list->GetColorMaterial(renderer->sharedMaterial()))
    if (auto m = highlighted ? pair->hightLightMaterial : pair->normalMaterial) renderer->SetSharedMaterial(m);
}
