#pragma once
// A developer panel of the SDK test scene: shows the game's folders (the promotion cache first), copies shipped
// streaming files into the promotion cache, and opens the cache folder.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Text;
}

class LogApplicationPath : public engine::Behaviour {
  ENGINE_TYPE(LogApplicationPath, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> timeText;
  std::string timeFormat = "Time: {0:f1}";
  // Names of files in the streaming assets folder to copy into the cache.
  std::vector<std::string> ItemPaths;

  void Update() override;
  void LogApplicationPathInfo();
  void AsppendInfo(const std::string& text);
  void OpenCacheFolder();
  void TryToCacheItem();
  static std::string SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data);
  void Reload();
  void Quit();

 private:
  engine::Routine CacheItems();
};
