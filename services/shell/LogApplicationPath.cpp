/*
 * Writes folder paths and the progress of a file copy to an on-screen text, and drives a few scene
 * actions from buttons. Messages go through AsppendInfo, which stamps them with the time and falls
 * back to the log when no text is assigned. TryToCacheItem starts the coroutine CacheItems, which
 * reads the listed files one after another and stores them through PromotCache.
 */
#include "services/shell/LogApplicationPath.h"

#include "core/scenes/SceneLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "promotion/library/PromotCache.h"

namespace {
std::string Padded(std::string label) {
  // Pads labels to one width so that the paths line up in a fixed-width font: "dataPath:" has 9
  // characters and gets 15 spaces. A label of 24 characters or more is returned unchanged.
  constexpr size_t width = 24;
  if (label.size() < width) label.append(width - label.size(), ' ');
  return label;
}
}  // namespace

void LogApplicationPath::Reflect(engine::TypeInfo& t) {
  t.Field("infoText", &LogApplicationPath::infoText);
  t.Field("timeText", &LogApplicationPath::timeText);
  t.Field("timeFormat", &LogApplicationPath::timeFormat);
  t.Field("ItemPaths", &LogApplicationPath::ItemPaths);
  t.Method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo);
  t.Method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder);
  t.Method("TryToCacheItem", &LogApplicationPath::TryToCacheItem);
  t.Method("Reload", &LogApplicationPath::Reload);
  t.Method("Quit", &LogApplicationPath::Quit);
}

void LogApplicationPath::Update() {
  if (timeText) timeText->text = engine::Strings::Format(timeFormat, engine::Time::realtimeSinceStartup());
}

void LogApplicationPath::LogApplicationPathInfo() {
  // Starts from an empty text, so a repeated press replaces the list and also drops earlier copy
  // messages.
  if (infoText) infoText->text.clear();
  const engine::Device& device = engine::Runtime::Current().GetDevice();
  AsppendInfo(Padded("PromotCache.CachesDir:") + PromotCache::CachesDir());
  // The data path is not asked of the device but taken as the parent of the streaming assets
  // folder.
  AsppendInfo(Padded("dataPath:") + device.StreamingAssetsPath().parent_path().string());
  AsppendInfo(Padded("temporaryCachePath:") + device.TemporaryCachePath().string());
  AsppendInfo(Padded("persistentDataPath:") + device.PersistentDataPath().string());
  AsppendInfo(Padded("streamingAssetsPath:") + device.StreamingAssetsPath().string());
}

void LogApplicationPath::AsppendInfo(const std::string& text) {
  const std::string line = text + " ->Time  " + engine::Strings::ToString(engine::Time::realtimeSinceStartup());
  if (infoText) {
    // The line break comes first, so a freshly cleared text begins with an empty line.
    infoText->text += "\n" + line;
  } else {
    engine::Log::Error(line);
  }
}

void LogApplicationPath::OpenCacheFolder() {
  engine::Runtime::Current().GetDevice().OpenURL(engine::FileUrl::FromPath(PromotCache::CachesDir()));
}

void LogApplicationPath::TryToCacheItem() { StartCoroutine(CacheItems()); }

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, std::span<const std::uint8_t> data) {
  // The result is the saved path; CacheItems treats an empty one as a failed write.
  return PromotCache::SaveFileToCachesDir(fileName, data, false);
}

engine::Routine LogApplicationPath::CacheItems() {
  // Works on a copy because the coroutine is suspended between files, and a change to ItemPaths
  // meanwhile would otherwise invalidate the loop.
  const std::vector<std::string> names = ItemPaths;
  AsppendInfo("Start ToCache Item Count:" + std::to_string(names.size()));
  const std::string streaming = engine::Runtime::Current().GetDevice().StreamingAssetsPath().string();
  for (const std::string& name : names) {
    AsppendInfo("WriteItemToCache:  " + name);
    const std::string path = streaming + "/" + name;
    AsppendInfo("WriteItemToCache:  " + path);
    // The file is read through a web request on a file URL, so the read is awaited and a failure
    // arrives as error text instead of ending the loop.
    auto request = engine::WebRequest::Get(engine::FileUrl::FromPath(path));
    co_await request->Send();
    if (request->error().empty()) {
      // A cache path that contains the streaming path means source and target share a folder tree,
      // so nothing is written. The test comes after the read, so a file that cannot be read is
      // still reported.
      if (PromotCache::CachesDir().find(streaming) != std::string::npos) {
        AsppendInfo("Ignore Same streamingAssetsPath:");
      } else {
        const std::string saved = SaveFileToCachesDir(name, request->data());
        if (saved.empty()) {
          AsppendInfo("Write ToCache File Error:" + name);
        } else {
          AsppendInfo("Write ToCache File :" + saved);
        }
      }
    } else {
      AsppendInfo(request->error());
    }
    // Gives up the rest of the frame after each file, failed or not, so a long list is spread over
    // several frames.
    co_await engine::EndOfFrame{};
  }
  // This is the number of names tried, including those that failed or were ignored.
  AsppendInfo("End ToCache Item Count:" + std::to_string(names.size()));
  co_await engine::EndOfFrame{};
}

void LogApplicationPath::Reload() { SceneLoading::LoadLevel(SceneLoading::GetCurrentSceneName()); }

void LogApplicationPath::Quit() { engine::Runtime::Current().GetDevice().Quit(); }
