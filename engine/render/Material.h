#pragma once
// A shader name and properties by name: colours ("_Color", "_TintColor", "_Tint"), floats ("_Exposure"), vectors
// and textures with offset and scale ("_MainTex"). A name holds one kind; using it as another kind is ignored with a
// warning. Renderers share the asset until one asks for its own copy.
//
// Loaded by path from ".mat.json" files:
//   {"shader": "Standard", "renderQueue": 2000,
//    "colors": {"_Color": [1, 0, 0, 1]}, "floats": {"_Exposure": 1.2}, "vectors": {"_Wind": [0, 1, 0, 0]},
//    "textures": {"_MainTex": {"texture": "RenderTest/Checker", "offset": [0, 0], "scale": [1, 1]}}}
// A texture path names a Texture2D, or a Cubemap when the property is a cube map ("_Tex" of "Skybox/Cubemap").
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/object/Asset.h"

namespace engine {

class Texture;

class Material : public Asset {
 public:
  enum class PropertyKind { None, Color, Float, Vector, Texture };

  explicit Material(std::string shader = "Standard");
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;
  static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }
  // 2000 opaque, 3000 and up transparent; -1 takes the shader's default.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool IsTransparent() const { return renderQueue() >= 2500; }

  bool HasProperty(const std::string& name) const { return Kind(name) != PropertyKind::None; }
  PropertyKind Kind(const std::string& name) const;

  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color value);
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  Vector4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, Vector4 value);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
  Vector2 GetTextureOffset(const std::string& name) const;
  void SetTextureOffset(const std::string& name, Vector2 offset);
  Vector2 GetTextureScale(const std::string& name) const;
  void SetTextureScale(const std::string& name, Vector2 scale);

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColorMain(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(Vector2 s) { SetTextureScale("_MainTex", s); }

  // The tint the renderer multiplies with: "_Color", else "_TintColor", else "_Tint", else white.
  Color TintForDrawing() const;
  void CopyPropertiesFrom(const Material& other);
  std::vector<std::string> PropertyNames() const;

  // Reads the ".mat.json" shape; bad properties are skipped with a warning naming them.
  static std::shared_ptr<Material> FromJson(const std::string& jsonText, const std::string& where, std::string& error);

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  bool Check(const std::string& name, PropertyKind wanted, const char* call) const;

  std::string shader_;
  int renderQueue_ = -1;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, TextureSlot> textures_;
};

// Reads a Material from its file (the loader its library registers).
std::shared_ptr<Asset> LoadMaterialAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
