// The asset loaders that read JSON files of their own (materials, meshes, cubemaps, sprites, render textures,
// animation clips, surface materials, the widget registry): each input is the file, loaded by resource path through
// its loader.
#include "engine/anim/AnimationClip.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "tests/fuzz/targets/FuzzTarget.h"
#include "ui/widget/WidgetDatabase.h"

namespace {

template <class T>
void LoadAs(fuzz::Bytes bytes, const std::string& extension) {
  fuzz::Sandbox& sandbox = fuzz::Sandbox::Get();
  sandbox.WriteAsset("resources/Fuzz/Asset" + extension, bytes);
  auto runtime = sandbox.MakeRuntime();
  engine::Resources::Load<T>("Fuzz/Asset");
  std::filesystem::remove(sandbox.Assets() / ("resources/Fuzz/Asset" + extension));
}

}  // namespace

void fuzz::FuzzMaterial(fuzz::Bytes bytes) { LoadAs<engine::Material>(bytes, ".mat.json"); }
void fuzz::FuzzMesh(fuzz::Bytes bytes) { LoadAs<engine::Mesh>(bytes, ".mesh.json"); }
void fuzz::FuzzCubemap(fuzz::Bytes bytes) { LoadAs<engine::Cubemap>(bytes, ".cubemap.json"); }
void fuzz::FuzzSprite(fuzz::Bytes bytes) { LoadAs<engine::Sprite>(bytes, ".sprite.json"); }
void fuzz::FuzzRenderTexture(fuzz::Bytes bytes) { LoadAs<engine::RenderTexture>(bytes, ".rendertexture.json"); }
void fuzz::FuzzAnimationClip(fuzz::Bytes bytes) { LoadAs<engine::AnimationClip>(bytes, ".anim"); }
void fuzz::FuzzSurfaceMaterial(fuzz::Bytes bytes) { LoadAs<engine::PhysicMaterial>(bytes, ".physicmat.json"); }
void fuzz::FuzzWidgetDatabase(fuzz::Bytes bytes) { LoadAs<WidgetDatabase>(bytes, ".json"); }
