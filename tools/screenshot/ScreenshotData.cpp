/*
 * Reads a record's picture from disk on demand and keeps it until it is let go. Load answers from
 * memory while the sprite still belongs to the held texture; otherwise it reads the texture if
 * none is held and wraps it in a new sprite. Dispose drops both.
 */
#include "tools/screenshot/ScreenshotData.h"

#include "engine/device/Files.h"
#include "tools/screenshot/MobileScreenshotManager.h"
#include "tools/screenshot/TextureUtility.h"

namespace MobileScreenshot {

const std::shared_ptr<ScreenshotData>& ScreenshotData::Empty() {
  static const auto empty = std::make_shared<ScreenshotData>();
  return empty;
}

std::string ScreenshotData::shotFileName() const {
  const size_t cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool ScreenshotData::Same(const ScreenshotData* a, const ScreenshotData* b) {
  if (!a || !b) return !a && !b;
  return a->path == b->path;
}

std::shared_ptr<engine::Texture2D> ScreenshotData::LoadTextureByIO(const std::string& path, engine::Vector2 size) {
  auto bytes = engine::Files::ReadAllBytes(path);
  if (!bytes) return nullptr;
  auto texture = TextureUtility::CreateTexture(static_cast<int>(size.x), static_cast<int>(size.y),
                                               engine::TextureFormat::RGB24, false);
  texture->LoadImage(*bytes);
  return texture;
}

std::shared_ptr<engine::Sprite> ScreenshotData::Load(const MobileScreenshotManager* manager) {
  // A sprite made from another texture doesn't count, so replacing tex alone makes the next Load
  // build a new sprite without reading the file, which must still exist.
  if (sprite && tex && sprite->texture() == tex) return sprite;
  if (path.empty() || !engine::Files::FileExists(path)) return nullptr;
  if (!tex) tex = LoadTextureByIO(path, manager ? manager->screenshotTargetSize : engine::Vector2{1920, 1080});
  if (!tex) return sprite;
  sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, tex->width(), tex->height()), {0.5f, 0.5f});
  return sprite;
}

void ScreenshotData::Dispose() {
  // Only this record's references go; a sprite held elsewhere lives on through shared ownership.
  sprite.reset();
  tex.reset();
}

}  // namespace MobileScreenshot
