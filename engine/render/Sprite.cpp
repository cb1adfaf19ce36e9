/*
 * Builds sprites from a texture and a pixel rect, and loads them from pictures or JSON
 * descriptions. LoadSpriteAsset either wraps a whole picture or reads the JSON fields, and both
 * ways end in Sprite::Create, which settles the rect and scale. LoadUITextureAsset parses nothing
 * itself: it turns the file name into a resource path and asks Resources for the matching type.
 */
#include "engine/render/Sprite.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/object/JsonNumbers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Log::Error("Sprite.Create: no texture");
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  // A rect outside the texture is cut to it.
  const float x0 = std::clamp(rect.x, 0.0f, static_cast<float>(texture->width()));
  const float y0 = std::clamp(rect.y, 0.0f, static_cast<float>(texture->height()));
  // The far edges are clamped from the near ones up, so a rect wholly outside ends with size 0 and
  // not a negative one. On a texture 64 wide, x 50 with width 30 runs from 50 to 64, leaving width
  // 14.
  const float x1 = std::clamp(rect.xMax(), x0, static_cast<float>(texture->width()));
  const float y1 = std::clamp(rect.yMax(), y0, static_cast<float>(texture->height()));
  s->texture_ = std::move(texture);
  s->rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
  s->pivot_ = pivot;
  // Keeps the scale above 0, since SpriteRenderer::localBounds divides by it.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->border_ = border;
  // The parameter was moved from above, so the name is read through the sprite's own pointer.
  s->SetName(s->texture_->name());
  return s;
}

Rect Sprite::uvRect() const {
  // Without a texture the divisors are 1 and the rect comes back unscaled.
  const float w = static_cast<float>(texture_ ? texture_->width() : 1),
              h = static_cast<float>(texture_ ? texture_->height() : 1);
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

namespace {
// The resource path of a file under the resources folder, without the given extension.
std::string ResourcePath(const std::filesystem::path& file, const char* ext) {
  std::string rel = file.lexically_relative(Resources::Root()).generic_string();
  const size_t n = std::strlen(ext);
  if (rel.size() > n && rel.ends_with(ext)) rel.resize(rel.size() - n);
  return rel;
}

// The whole picture, sharing its pixels with the texture asset of the same path.
std::shared_ptr<Asset> WholePicture(const std::filesystem::path& file) {
  std::shared_ptr<Texture2D> t =
      Resources::Load<Texture2D>(ResourcePath(file, file.extension().string().c_str()), true);
  // LoadFile gives a placeholder on failure and not null, so t can be used below without a test.
  if (!t) t = Texture2D::LoadFile(file);
  auto s = Sprite::Create(t, Rect(0, 0, t->width(), t->height()), {0.5f, 0.5f});
  s->SetName(file.stem().string());
  return s;
}
}  // namespace

std::shared_ptr<Asset> LoadSpriteAsset(const std::filesystem::path& file, std::string& error) {
  if (file.extension() != ".json") return WholePicture(file);
  std::ifstream in(file);
  // Parsing runs without exceptions: malformed or unreadable input gives a discarded value, which
  // the next test turns into an error.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_string())
    return error = "needs a \"texture\" path", nullptr;
  auto t = Resources::Load<Texture2D>(j["texture"].get<std::string>());
  if (!t) t = Texture2D::Placeholder();
  // A missing key or an array of the wrong length takes the whole fallback, while an element that
  // is not a number becomes 0 in an array of the right length.
  auto floats = [&](const char* key, int n, std::vector<float> fallback) {
    if (!j.contains(key) || !j[key].is_array() || j[key].size() != static_cast<size_t>(n)) return fallback;
    std::vector<float> out;
    for (auto& e : j[key]) {
      float f = 0.0f;
      out.push_back(json::ToFloat(e, f) ? f : 0.0f);
    }
    return out;
  };
  float pixelsPerUnit = 100.0f;
  if (j.contains("pixelsPerUnit") && (!json::ToFloat(j["pixelsPerUnit"], pixelsPerUnit) || pixelsPerUnit <= 0))
    return error = "\"pixelsPerUnit\" must be a number above 0", nullptr;
  auto r = floats("rect", 4, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
  auto p = floats("pivot", 2, {0.5f, 0.5f});
  auto b = floats("border", 4, {0, 0, 0, 0});
  auto s =
      Sprite::Create(t, Rect(r[0], r[1], r[2], r[3]), {p[0], p[1]}, pixelsPerUnit, Vector4(b[0], b[1], b[2], b[3]));
  // Two stems take off both extensions: "Coin.sprite.json" becomes "Coin.sprite", then "Coin".
  s->SetName(file.stem().stem().string());
  return s;
}

// The UI asks for "a picture" (an image's sprite, a raw image's texture): a sprite, or a render texture a camera
// draws into. Loaded through their own types so both sides share one instance.
std::shared_ptr<Asset> LoadUITextureAsset(const std::filesystem::path& file, std::string& error) {
  const std::string name = file.filename().string();
  for (const char* ext : {".sprite.json", ".rendertexture.json", ".png", ".jpg", ".jpeg"})
    if (name.size() > std::strlen(ext) && name.ends_with(ext)) {
      const std::string rel = ResourcePath(file, ext);
      if (std::string(ext) == ".rendertexture.json") return Resources::Load<RenderTexture>(rel);
      return Resources::Load<Sprite>(rel);
    }
  // Reached for other extensions, and for upper-case ones such as ".PNG", because the comparison
  // is case-sensitive.
  error = "not a picture";
  return nullptr;
}

}  // namespace engine
