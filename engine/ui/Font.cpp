/*
 * Reads a font resource and resolves the name in it to a font file on disk. Bad JSON fails the
 * load, while an unresolved name does not.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::string Font::Locate(const std::string& file) {
  if (file.empty()) return {};
  const std::filesystem::path given(file);
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as not found instead of throwing.
  if (given.is_absolute()) return std::filesystem::is_regular_file(given, ec) ? file : std::string();
  // Only names below the font folders: ".." cannot lead out of them.
  for (const auto& part : given)
    if (part == "..") return {};
  // The first folder that has the file wins.
  for (const char* dir : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / given;
    if (std::filesystem::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

std::shared_ptr<Asset> LoadFontAsset(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  // Parsing without exceptions gives a discarded value, also for a file that did not open, and the
  // check below reports it.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("file") || !j["file"].is_string()) {
    error = "a font resource needs a \"file\" text";
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->file = j["file"].get<std::string>();
  font->path = Font::Locate(font->file);
  return font;
}

}  // namespace engine
