/*
 * Finds asset files under the resources folder, loads them with the loader registered for their
 * type and keeps the results. Load looks in the current runtime's cache first, then checks the
 * path, tries the type's extensions on disk and runs the loader; a success is stored under type
 * and path. LoadAll turns a folder listing into such paths and sends each through Load, so both
 * share one cache. Loaders must be registered before the first request for their type, or that
 * request finds nothing.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct LoaderEntry {
  std::string typeName;
  std::vector<std::string> extensions;
  Resources::Loader loader;
};

// The table is a local static, made at the first call, so a registration can run at any point of
// start-up. It is shared by the whole process, while the cache belongs to one runtime.
std::map<std::type_index, LoaderEntry>& Loaders() {
  static std::map<std::type_index, LoaderEntry> loaders;
  return loaders;
}

// The per-runtime cache of loaded assets.
class ResourceCache : public RuntimeSystem {
 public:
  explicit ResourceCache(Runtime&) {}
  // The type is part of the key, so one path can hold a text asset and a texture side by side.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets;
};

// Resource paths come from authored data; they never leave the resources folder.
bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes path.size() so that the empty part after a trailing slash is visited too:
  // "a/" gives "a", then "" at start 2, and ends there.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Only a whole part of two dots is refused: "a/../b" fails at its second part, while "a..b"
    // passes.
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<Asset> LoadTextAsset(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto t = std::make_shared<TextAsset>();
  t->text = ss.str();
  return t;
}

void Resources::RegisterLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                               Loader loader) {
  Loaders()[type] = LoaderEntry{std::move(typeName), std::move(extensions), std::move(loader)};
}

std::filesystem::path Resources::Root() { return Runtime::Current().AssetsDir() / "resources"; }

std::filesystem::path Resources::Locate(std::string_view path, std::type_index type) {
  auto it = Loaders().find(type);
  if (it == Loaders().end() || !SafeRelative(path)) return {};
  std::filesystem::path base = Root() / std::filesystem::path(std::string(path));
  for (const auto& ext : it->second.extensions) {
    std::filesystem::path candidate = base;
    // The extension is appended as text, not swapped in, so a dot in the resource name survives:
    // "v1.2" becomes "v1.2.png".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  }
  return {};
}

bool Resources::Exists(std::string_view path, std::type_index type) { return !Locate(path, type).empty(); }

std::shared_ptr<Asset> Resources::Load(std::string_view path, std::type_index type, bool quiet) {
  auto& cache = Runtime::Current().System<ResourceCache>().assets;
  auto key = std::make_pair(type, std::string(path));
  // A hit returns before the loader table is consulted, so registering a new loader does not
  // affect assets already cached.
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  auto entry = Loaders().find(type);
  if (entry == Loaders().end()) {
    Log::Error("Resources.Load: no loader for this asset type (\"" + std::string(path) + "\")");
    return nullptr;
  }
  if (!SafeRelative(path)) {
    if (!quiet) Log::Error("Resources.Load: refused path \"" + std::string(path) + "\"");
    return nullptr;
  }
  std::filesystem::path file = Locate(path, type);
  // Here quiet silences the message, but a missing loader or a file that fails to load is logged
  // regardless.
  if (file.empty()) {
    if (!quiet) Log::Error("Resources.Load: no " + entry->second.typeName + " at \"" + std::string(path) + "\"");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<Asset> asset;
  try {
    asset = entry->second.loader(file, error);
  } catch (const std::exception& e) {
    // A loader that meets a value of the wrong kind in a file (a JSON type error, a bad allocation size) fails
    // that one asset, not the program.
    asset = nullptr;
    error = e.what();
  }
  if (!asset) {
    Log::Error("Resources.Load: " + std::string(path) + ": " + (error.empty() ? "cannot be loaded" : error));
    return nullptr;
  }
  asset->SetPath(std::string(path));
  if (asset->name().empty()) asset->SetName(std::filesystem::path(std::string(path)).filename().string());
  // Failures are not stored, so the next request for the same path tries the disk again.
  cache[key] = asset;
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, std::type_index type) {
  std::vector<std::shared_ptr<Asset>> out;
  auto entry = Loaders().find(type);
  if (entry == Loaders().end() || (!folder.empty() && !SafeRelative(folder))) return out;
  std::filesystem::path dir = Root() / std::filesystem::path(std::string(folder));
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return out;
  std::vector<std::string> names;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!e.is_regular_file()) continue;
    std::string file = e.path().filename().string();
    // The strict size test skips a file named just ".png", which would leave an empty name. The
    // first matching extension ends the search, so a file is listed once.
    for (const auto& ext : entry->second.extensions)
      if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0) {
        names.push_back(file.substr(0, file.size() - ext.size()));
        break;
      }
  }
  std::sort(names.begin(), names.end());
  // "a.png" and "a.jpg" both give the name "a"; one is kept, and Load then picks the file whose
  // extension was registered first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  for (auto& n : names) {
    std::string p = folder.empty() ? n : std::string(folder) + "/" + n;
    if (auto a = Load(p, type, true)) out.push_back(std::move(a));
  }
  return out;
}

void Resources::UnloadUnusedAssets() {
  auto& cache = Runtime::Current().System<ResourceCache>().assets;
  // A count of 1 means that only the cache holds the asset. One that is also held by another
  // cached asset may need a further call, after its holder has gone.
  std::erase_if(cache, [](const auto& kv) { return kv.second.use_count() == 1; });
}

}  // namespace engine
