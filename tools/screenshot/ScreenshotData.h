#pragma once
// One screenshot file: its path, and the picture and sprite read from it while the gallery needs them. Two records
// are the same screenshot when their paths are equal.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace MobileScreenshot {

class MobileScreenshotManager;

class ScreenshotData {
 public:
  ScreenshotData() = default;
  explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

  static const std::shared_ptr<ScreenshotData>& Empty();

  std::shared_ptr<engine::Texture2D> tex;
  std::shared_ptr<engine::Sprite> sprite;
  std::string path;  // empty: no file

  // The part of the path after its last separator.
  std::string shotFileName() const;
  // The sprite of the picture, read from the file (at most the manager's target size) when not in memory; none
  // when there is no file.
  std::shared_ptr<engine::Sprite> Load(const MobileScreenshotManager* manager);
  // Lets go of the picture; the next Load reads the file again.
  void Dispose();

  static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& data) { return !data || data->path.empty(); }
  // Equal paths, with an absent record equal only to another absent one.
  static bool Same(const ScreenshotData* a, const ScreenshotData* b);
  bool operator==(const ScreenshotData& other) const { return path == other.path; }

 private:
  static std::shared_ptr<engine::Texture2D> LoadTextureByIO(const std::string& path, engine::Vector2 size);
};

using ScreenshotDataPtr = std::shared_ptr<ScreenshotData>;

}  // namespace MobileScreenshot
