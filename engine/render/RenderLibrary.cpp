/*
 * Registers the rendering component types and the asset loaders, after the scene and UI libraries
 * they are registered alongside. Everything runs inside one guarded block, so repeated calls do
 * nothing more. A new component or asset type of this library needs its own line here.
 */
#include "engine/render/RenderLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/UiLibrary.h"

namespace engine {

void RegisterRenderLibrary() {
  static std::once_flag once;
  // Threads arriving during the first call wait until it has finished. If the block throws, the
  // flag stays unset and the next call runs it again from the top. Nothing called inside may call
  // RegisterRenderLibrary, as that would wait on itself.
  std::call_once(once, [] {
    RegisterSceneLibrary();
    RegisterUiLibrary();
    RegisterType<Camera>();
    RegisterType<Terrain>();
    RegisterType<LensFlare>();
    RegisterType<LineRenderer>();
    RegisterType<Light>();
    RegisterType<MeshFilter>();
    RegisterType<MeshRenderer>();
    RegisterType<ParticleSystem>();
    RegisterType<Projector>();
    RegisterType<Renderer>();
    RegisterType<SceneLighting>();
    RegisterType<SpriteRenderer>();
    Resources::RegisterLoader<Cubemap>("Cubemap", {".cubemap.json"}, &LoadCubemapAsset);
    Resources::RegisterLoader<Material>("Material", {".mat.json"}, &LoadMaterialAsset);
    Resources::RegisterLoader<Font>("Font", {".font.json"}, &LoadFontAsset);
    Resources::RegisterLoader<Texture2D>("Texture2D", {".png", ".jpg", ".jpeg"}, &LoadTexture2DAsset);
    Resources::RegisterLoader<Sprite>("Sprite", {".sprite.json", ".png", ".jpg", ".jpeg"}, &LoadSpriteAsset);
    // Extensions overlap between types: ".png" is listed for Texture2D, Sprite and UITexture, so
    // the extension alone does not settle which asset a file becomes.
    Resources::RegisterLoader<UITexture>("UITexture", {".sprite.json", ".png", ".jpg", ".jpeg", ".rendertexture.json"},
                                         &LoadUITextureAsset);
    Resources::RegisterLoader<Mesh>("Mesh", {".mesh.json"}, &LoadMeshAsset);
    Resources::RegisterLoader<RenderTexture>("RenderTexture", {".rendertexture.json"}, &LoadRenderTextureAsset);
  });
}

}  // namespace engine
