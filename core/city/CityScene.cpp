/*
 * Adds the "CraneCity" scene to the loaded ones on start, unless an object of that name is already
 * found.
 */
#include "core/city/CityScene.h"

#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"

void CityScene::CheckCityScene() {
  if (!hasLoadCity && engine::GameObject::Find("CraneCity")) hasLoadCity = true;
  if (hasLoadCity) return;
  engine::SceneManager::LoadScene("CraneCity", engine::LoadSceneMode::Additive);
  // Set as soon as the load is requested, so a repeated call does not add the city twice.
  hasLoadCity = true;
}

void CityScene::Start() {
  if (dontDestoy) engine::KeepAcrossLoads(gameObject());
  CheckCityScene();
}
