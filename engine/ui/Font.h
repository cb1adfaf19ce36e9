#pragma once
// A typeface for texts, named by a ".font.json" resource: {"file": "truetype/font-awesome/fontawesome-webfont.ttf"}.
// The file is looked for under the system's font folders (/usr/share/fonts, /usr/local/share/fonts) unless it is an
// absolute path. A text without a font, or whose font file is missing, is drawn in DejaVu Sans; characters the font
// lacks (letters of a symbol font) are drawn in DejaVu Sans too.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/Asset.h"

namespace engine {

class Font : public Asset {
 public:
  // As written in the resource.
  std::string file;
  // The font file found for it, or empty when there is none.
  std::string path;

  // The file of a name as the resource gives it; empty when no font folder has it.
  static std::string Locate(const std::string& file);
};

// Reads a ".font.json"; a missing "file" member is an error, a file no folder has only leaves `path` empty.
std::shared_ptr<Asset> LoadFontAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
