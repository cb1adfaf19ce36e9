#pragma once
// Assets by path under assets/resources/ ("Bus/Forklift/Forklift1" → assets/resources/Bus/Forklift/Forklift1.json),
// loaded through the loader registered for the asset type and cached per runtime.
//
// A module adds its asset type with a loader from its library's registration function:
//   engine::Resources::RegisterLoader<Texture2D>("Texture2D", {".png", ".jpg"}, &LoadTexture2DAsset);
// where the loader is `std::shared_ptr<engine::Asset>(const std::filesystem::path& file, std::string& error)`.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/Asset.h"

namespace engine {

class Resources {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& error)>;

  // nullptr when there is no such asset (an error naming the path is logged unless `quiet`).
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, bool quiet = false) {
    return std::dynamic_pointer_cast<T>(Load(path, std::type_index(typeid(T)), quiet));
  }
  static std::shared_ptr<Asset> Load(std::string_view path, std::type_index type, bool quiet = false);
  // Every asset of type T directly in a folder, in name order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& a : LoadAll(folder, std::type_index(typeid(T))))
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
  }
  static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, std::type_index type);
  static bool Exists(std::string_view path, std::type_index type);
  static void UnloadUnusedAssets();

  // The folder resource paths are relative to (the runtime's assets folder + "/resources").
  static std::filesystem::path Root();
  // Registration, from a library's registration function. A type may list several extensions, tried in order;
  // registering a type again replaces its loader.
  static void RegisterLoader(std::type_index type, std::string typeName, std::vector<std::string> extensions,
                             Loader loader);
  template <class T>
  static void RegisterLoader(std::string typeName, std::vector<std::string> extensions, Loader loader) {
    RegisterLoader(std::type_index(typeid(T)), std::move(typeName), std::move(extensions), std::move(loader));
  }
  // A file path for a resource path, or empty.
  static std::filesystem::path Locate(std::string_view path, std::type_index type);
};

// A plain text or data file (".txt", ".json", ".bytes", ".csv").
class TextAsset : public Asset {
 public:
  std::string text;
};

// Reads a text asset from its file (the loader its library registers).
std::shared_ptr<Asset> LoadTextAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
