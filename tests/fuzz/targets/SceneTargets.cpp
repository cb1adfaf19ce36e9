// Scenes, templates, layouts and the build list: each input is written as the file and loaded as the game loads it,
// then a few frames run so creation callbacks (a layout that builds itself on start) take part.
#include "core/layout/EasyPrefabNode.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "missions/tiles/TileMapLoader.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace {

constexpr int kFrames = 3;

// The input as a template, instanced in the runtime's scene; with `buildLayouts` every layout in it is built too.
void InstanceTemplate(fuzz::Bytes bytes, bool buildLayouts) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.WriteAsset("resources/Fuzz/Input.json", bytes);
  auto runtime = sandbox.MakeRuntime();
  auto tpl = engine::Resources::Load<engine::Template>("Fuzz/Input");
  if (!tpl) return;
  engine::GameObject* instance = engine::Instantiate(tpl);
  if (instance && buildLayouts)
    for (EasyPrefabNode* layout : instance->GetComponentsInChildren<EasyPrefabNode>(true)) layout->LoadAsset();
  for (int i = 0; i < kFrames; ++i) runtime->Step();
}

}  // namespace

void fuzz::FuzzScene(fuzz::Bytes bytes) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.WriteAsset("scenes/Fuzz.json", bytes);
  auto runtime = sandbox.MakeRuntime();
  engine::SceneManager::Get().LoadSceneFileNow("Fuzz", -1, engine::LoadSceneMode::Single);
  for (int i = 0; i < kFrames; ++i) runtime->Step();
}

void fuzz::FuzzTemplate(fuzz::Bytes bytes) { InstanceTemplate(bytes, false); }

void fuzz::FuzzLayout(fuzz::Bytes bytes) { InstanceTemplate(bytes, true); }

// The input as a map string, built at once and nearest first over three small tiles.
void fuzz::FuzzTileMap(fuzz::Bytes bytes) {
  auto runtime = fuzz::Sandbox::Get().MakeRuntime();
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<TileMapLoader>();
  for (const char* name : {"Slab", "Zone", "Post"}) {
    auto tile = std::make_shared<engine::Template>();
    tile->root = {{"name", name}, {"rotation", {0, 90, 0}}};
    loader->refTiles.push_back(std::move(tile));
  }
  loader->mapName = "Fuzz";
  loader->myLatestMap = fuzz::ToText(bytes);
  loader->LoadMap();
  loader->LoadMapAsyncFromPoint(engine::Vector3::Zero(), 1, 0, nullptr);
  for (int i = 0; i < kFrames; ++i) runtime->Step();
}

void fuzz::FuzzBuildList(fuzz::Bytes bytes) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.WriteAsset("build.json", bytes);
  {
    auto runtime = sandbox.MakeRuntime();
    engine::SceneManager& scenes = engine::SceneManager::Get();
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i) engine::SceneManager::SceneNameAt(i);
    // The first scene of the list, as the program starts with it.
    if (!scenes.BuildList().empty()) engine::SceneManager::LoadScene(0);
    for (int i = 0; i < kFrames; ++i) runtime->Step();
  }
  sandbox.RestoreBuildList();
}
