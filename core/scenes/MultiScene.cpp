/*
 * Requests the listed scenes in order at start, each beside those already loaded; with autoLoad
 * off or another load type nothing is requested.
 */
#include "core/scenes/MultiScene.h"

#include "engine/scene/SceneManager.h"

void MultiScene::Reflect(engine::TypeInfo& t) {
  t.Field("sceneNames", &MultiScene::sceneNames);
  t.Field("autoLoad", &MultiScene::autoLoad);
  t.Field("_loadType", &MultiScene::_loadType);
}

void MultiScene::Start() {
  if (!autoLoad || _loadType != LoadType::LoadLevelAdditive) return;
  for (const std::string& scene : sceneNames) engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
}
