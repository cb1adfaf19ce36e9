/*
 * Checks materials as stores of named properties, each of one kind, filled by setters, by JSON
 * text or by authored assets. A bad call or a bad JSON value is logged and skipped without
 * spoiling the properties around it. The renderer test then follows who owns a material: renderers
 * share one until material() is asked for, which gives that renderer a copy of its own. The
 * fixture supplies the log that the warnings are read from.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/Cubemap.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class MaterialTest : public testing::RuntimeFixture {};

TEST_F(MaterialTest, PropertiesByNameKeepTheirKind) {
  Material m("Particles/Additive");
  m.SetColor("_TintColor", Color::Red());
  m.SetFloat("_Exposure", 1.5f);
  m.SetMainTexture(std::make_shared<Texture2D>(2, 2));
  m.SetMainTextureOffset({0.25f, 0});
  EXPECT_EQ(m.GetColor("_TintColor"), Color::Red());
  EXPECT_FLOAT_EQ(m.GetFloat("_Exposure"), 1.5f);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0));
  // Setting the offset must not disturb the scale, which stays at its default of one.
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  EXPECT_TRUE(m.IsTransparent());
  EXPECT_EQ(m.TintForDrawing(), Color::Red());

  // The wrong kind of call on a name is ignored with a warning and changes nothing.
  m.SetFloat("_TintColor", 3.0f);
  EXPECT_TRUE(Log().Contains("property \"_TintColor\" is a colour, not a float"));
  EXPECT_EQ(m.GetColor("_TintColor"), Color::Red());
  m.SetColor("_MainTex", Color::Blue());
  EXPECT_TRUE(Log().Contains("\"_MainTex\" is a texture, not a colour"));
  EXPECT_EQ(m.Kind("_MainTex"), Material::PropertyKind::Texture);
  EXPECT_FALSE(m.HasProperty("_Missing"));
}

TEST_F(MaterialTest, JsonShapeReadsEveryKindAndSkipsBadValues) {
  std::string error;
  // Each group mixes in a value of the wrong shape: a string for a colour, an array for a float, a
  // number for a texture. The good colour has three numbers and gets alpha 1.
  auto m = Material::FromJson(R"({"shader": "Skybox/Cubemap",
      "colors": {"_Tint": [0.5, 0.5, 0.5], "_Bad": "red"},
      "floats": {"_Rotation": 45, "_Exposure": [1]},
      "textures": {"_Tex": {"texture": "RenderTest/NoSuchCube"}, "_MainTex": 4}})",
                              "test.mat.json", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->GetColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Rotation"), 45);
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_FALSE(m->HasProperty("_Exposure"));
  EXPECT_FALSE(m->HasProperty("_MainTex"));
  EXPECT_TRUE(Log().Contains("\"_Bad\" needs 3 or 4 numbers"));
  EXPECT_TRUE(Log().Contains("\"_MainTex\" needs an object"));
  // A texture that does not load shows the placeholder.
  ASSERT_TRUE(m->GetTexture("_Tex"));
  EXPECT_EQ(m->GetTexture("_Tex")->name(), "placeholder");
  // A bad value inside the object is skipped, but a top level that is not an object fails the
  // whole load.
  EXPECT_FALSE(Material::FromJson("[1, 2]", "x", error));
}

TEST_F(MaterialTest, RendererOwnCopyLeavesTheSharedAssetAlone) {
  auto shared = std::make_shared<Material>();
  shared->SetName("Paint");
  shared->SetColor("_Color", Color::White());
  auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);

  // The first material() call copies the shared asset and puts the copy in this renderer's slot,
  // so from then on sharedMaterial() gives the copy too. Code that wants to edit the asset must
  // take it from sharedMaterial() before that happens.
  auto own = a->material();
  own->SetColor("_Color", Color::Black());
  EXPECT_EQ(own->name(), "Paint (Instance)");
  EXPECT_EQ(a->material(), own);  // made once
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(shared->GetColor("_Color"), Color::White());
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_TRUE(a->HasOwnMaterial(0));
  EXPECT_FALSE(b->HasOwnMaterial(0));

  // Changing the shared asset reaches every renderer still sharing it.
  b->sharedMaterial()->SetColor("_Color", Color::Green());
  EXPECT_EQ(shared->GetColor("_Color"), Color::Green());
  // The copy is cut off from its source in both directions: the later green does not reach it, as
  // its black did not reach the asset.
  EXPECT_EQ(a->material()->GetColor("_Color"), Color::Black());
}

TEST_F(MaterialTest, AuthoredAssetsLoadByPath) {
  auto m = Resources::Load<Material>("RenderTest/Red");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetColor("_Color"), Color(0.9f, 0.1f, 0.1f, 1));
  auto sky = Resources::Load<Material>("RenderTest/Sky");
  ASSERT_TRUE(sky);
  // The cast fails for a plain texture or a placeholder, so this also proves that the cube map
  // itself was loaded.
  EXPECT_TRUE(std::dynamic_pointer_cast<Cubemap>(sky->GetTexture("_Tex")));
}

}  // namespace
}  // namespace engine
