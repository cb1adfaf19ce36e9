/*
 * Stores a material's properties in one map per kind and reads them from JSON. Getters and setters
 * first pass through Check, which looks the name up with Kind and turns away a use as another
 * kind, so a setter cannot put one name into two maps. FromJson fills the same maps directly,
 * taking textures from Resources, and LoadMaterialAsset wraps it for files. Structural faults in
 * the JSON fail the load, while a bad property costs a warning.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/JsonNumbers.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {
const char* KindName(Material::PropertyKind k) {
  switch (k) {
    case Material::PropertyKind::Color: return "colour";
    case Material::PropertyKind::Float: return "float";
    case Material::PropertyKind::Vector: return "vector";
    case Material::PropertyKind::Texture: return "texture";
    default: return "none";
  }
}

// "Transparent" and "Particles" count anywhere in the name, "UI/" and "Sprites/" only at its
// start. "UI/Default" is therefore transparent and "Unlit/Color" is not.
bool ShaderIsTransparent(const std::string& shader) {
  return shader.find("Transparent") != std::string::npos || shader.find("Particles") != std::string::npos ||
         shader.find("UI/") == 0 || shader.find("Sprites/") == 0;
}
}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)) {}

int Material::renderQueue() const {
  // Any negative queue means "not set", so the shader name decides between 3000 and 2000.
  if (renderQueue_ >= 0) return renderQueue_;
  return ShaderIsTransparent(shader_) ? 3000 : 2000;
}

// The maps are searched in a fixed order and the first that holds the name wins.
Material::PropertyKind Material::Kind(const std::string& name) const {
  if (colors_.count(name)) return PropertyKind::Color;
  if (floats_.count(name)) return PropertyKind::Float;
  if (vectors_.count(name)) return PropertyKind::Vector;
  if (textures_.count(name)) return PropertyKind::Texture;
  return PropertyKind::None;
}

bool Material::Check(const std::string& name, PropertyKind wanted, const char* call) const {
  const PropertyKind k = Kind(name);
  // An unset name passes for every kind: getters then fall back to a default and setters create
  // the property.
  if (k == PropertyKind::None || k == wanted) return true;
  Log::Warning(std::string("Material.") + call + ": property \"" + name + "\" is a " + KindName(k) + ", not a " +
                   KindName(wanted) + "; ignored",
               Asset::name());
  return false;
}

Color Material::GetColor(const std::string& name) const {
  // The two fallbacks differ: black for a name held as another kind, white for a name that is not
  // set.
  if (!Check(name, PropertyKind::Color, "GetColor")) return Color::Black();
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::White() : it->second;
}
void Material::SetColor(const std::string& name, Color value) {
  if (Check(name, PropertyKind::Color, "SetColor")) colors_[name] = value;
}
float Material::GetFloat(const std::string& name) const {
  if (!Check(name, PropertyKind::Float, "GetFloat")) return 0;
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(const std::string& name, float value) {
  if (Check(name, PropertyKind::Float, "SetFloat")) floats_[name] = value;
}
Vector4 Material::GetVector(const std::string& name) const {
  if (!Check(name, PropertyKind::Vector, "GetVector")) return {};
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4() : it->second;
}
void Material::SetVector(const std::string& name, Vector4 value) {
  if (Check(name, PropertyKind::Vector, "SetVector")) vectors_[name] = value;
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  if (!Check(name, PropertyKind::Texture, "GetTexture")) return nullptr;
  auto it = textures_.find(name);
  // The result can be null for a property that exists, when only its offset or scale was set.
  return it == textures_.end() ? nullptr : it->second.texture;
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
  // Only the texture member is replaced, so an offset and scale set earlier survive. A new slot
  // starts with offset (0, 0) and scale (1, 1).
  if (Check(name, PropertyKind::Texture, "SetTexture")) textures_[name].texture = std::move(texture);
}
Vector2 Material::GetTextureOffset(const std::string& name) const {
  if (!Check(name, PropertyKind::Texture, "GetTextureOffset")) return {};
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2(0, 0) : it->second.offset;
}
void Material::SetTextureOffset(const std::string& name, Vector2 offset) {
  // On an unset name this creates a slot with a null texture, and HasProperty is true from then
  // on.
  if (Check(name, PropertyKind::Texture, "SetTextureOffset")) textures_[name].offset = offset;
}
Vector2 Material::GetTextureScale(const std::string& name) const {
  if (!Check(name, PropertyKind::Texture, "GetTextureScale")) return {1, 1};
  auto it = textures_.find(name);
  return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}
void Material::SetTextureScale(const std::string& name, Vector2 scale) {
  if (Check(name, PropertyKind::Texture, "SetTextureScale")) textures_[name].scale = scale;
}

// Reads the colour map directly instead of through GetColor, so a name held as another kind is
// passed over without a warning and the next one is tried.
Color Material::TintForDrawing() const {
  for (const char* n : {"_Color", "_TintColor", "_Tint"}) {
    auto it = colors_.find(n);
    if (it != colors_.end()) return it->second;
  }
  return Color::White();
}

// Replaces all four maps, dropping properties that the other material lacks. Shader and render
// queue stay as they are, and texture objects are shared, not copied.
void Material::CopyPropertiesFrom(const Material& other) {
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
}

// Names come grouped by kind, and sorted within each kind because the maps are ordered.
std::vector<std::string> Material::PropertyNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : colors_) out.push_back(k);
  for (auto& [k, v] : floats_) out.push_back(k);
  for (auto& [k, v] : vectors_) out.push_back(k);
  for (auto& [k, v] : textures_) out.push_back(k);
  return out;
}

// ---- JSON ------------------------------------------------------------------------------------------------------
namespace {
// Accepts an array of min to max numbers; `out` must have room for max. Entries beyond the array
// keep the caller's values, which is how defaults get in. After a failure `out` may be partly
// overwritten.
bool ReadFloats(const nlohmann::json& j, int min, int max, float* out) {
  if (!j.is_array() || static_cast<int>(j.size()) < min || static_cast<int>(j.size()) > max) return false;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!json::ToFloat(j[i], out[i])) return false;
  }
  return true;
}
}  // namespace

std::shared_ptr<Material> Material::FromJson(const std::string& text, const std::string& where, std::string& error) {
  // With exceptions turned off, broken text gives a discarded value, which the next test catches.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  if (j.contains("shader") && !j["shader"].is_string()) {
    error = "\"shader\" must be a shader name";
    return nullptr;
  }
  auto m = std::make_shared<Material>(j.value("shader", std::string("Standard")));
  // An integer that does not fit fails the whole load, while a value of another type leaves the
  // shader's default queue in force.
  if (j.contains("renderQueue") && j["renderQueue"].is_number_integer()) {
    int queue = 0;
    if (!json::ToInt(j["renderQueue"], queue)) {
      error = "\"renderQueue\" is out of range";
      return nullptr;
    }
    m->SetRenderQueue(queue);
  }
  auto warn = [&](const std::string& prop, const std::string& why) {
    Log::Warning("Material property \"" + prop + "\" " + why + "; ignored", where);
  };
  // Returns a pointer into `j`, valid while `j` lives. A missing section is normal and gives null
  // silently; one of the wrong type also warns.
  auto section = [&](const char* key) -> const nlohmann::json* {
    if (!j.contains(key)) return nullptr;
    if (!j[key].is_object()) {
      warn(key, "is not an object");
      return nullptr;
    }
    return &j[key];
  };
  if (auto* s = section("colors"))
    for (auto& [k, v] : s->items()) {
      // Alpha is preset to 1, so [1, 0, 0] reads as opaque red.
      float f[4] = {0, 0, 0, 1};
      if (!ReadFloats(v, 3, 4, f))
        warn(k, "needs 3 or 4 numbers");
      else
        m->colors_[k] = Color(f[0], f[1], f[2], f[3]);
    }
  if (auto* s = section("floats"))
    for (auto& [k, v] : s->items()) {
      float f = 0;
      if (!json::ToFloat(v, f))
        warn(k, "needs a number");
      else
        m->floats_[k] = f;
    }
  if (auto* s = section("vectors"))
    for (auto& [k, v] : s->items()) {
      // Missing components stay 0: [0, 1] becomes (0, 1, 0, 0).
      float f[4] = {0, 0, 0, 0};
      if (!ReadFloats(v, 2, 4, f))
        warn(k, "needs 2 to 4 numbers");
      else
        m->vectors_[k] = Vector4(f[0], f[1], f[2], f[3]);
    }
  if (auto* s = section("textures"))
    for (auto& [k, v] : s->items()) {
      if (!v.is_object()) {
        warn(k, "needs an object with \"texture\", \"offset\" and \"scale\"");
        continue;
      }
      TextureSlot slot;
      if (v.contains("texture")) {
        if (!v["texture"].is_string()) {
          warn(k, "has a texture that is not a path");
          // A wrongly typed texture drops the whole property, whereas a bad offset or scale below
          // only keeps its default.
          continue;
        }
        const std::string path = v["texture"].get<std::string>();
        // The cube map is asked for first, so it wins when a path names both kinds.
        if (Resources::Exists(path, typeid(Cubemap)))
          slot.texture = Resources::Load<Cubemap>(path);
        else
          slot.texture = Resources::Load<Texture2D>(path);
        // A path that fails to load shows the placeholder; an entry with no "texture" key keeps a
        // null texture.
        if (!slot.texture) slot.texture = Texture2D::Placeholder();
      }
      float f[2];
      if (v.contains("offset")) {
        if (ReadFloats(v["offset"], 2, 2, f))
          slot.offset = {f[0], f[1]};
        else
          warn(k, "has an offset that is not 2 numbers");
      }
      if (v.contains("scale")) {
        if (ReadFloats(v["scale"], 2, 2, f))
          slot.scale = {f[0], f[1]};
        else
          warn(k, "has a scale that is not 2 numbers");
      }
      m->textures_[k] = std::move(slot);
    }
  return m;
}

std::shared_ptr<Asset> LoadMaterialAsset(const std::filesystem::path& file, std::string& error) {
  // A file that cannot be opened leaves the text empty, so FromJson reports it as not a JSON
  // object.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  auto m = Material::FromJson(text.str(), file.string(), error);
  // stem() runs twice to strip both extensions: "Red.mat.json" becomes "Red".
  if (m) m->SetName(file.stem().stem().string());
  return std::static_pointer_cast<Asset>(m);
}

}  // namespace engine
