#pragma once
// Base of everything loaded by path (templates, textures, sprites, materials, clips, text): shared, cached by the
// resource loader, never destroyed while referenced.
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string path_;
  std::string name_;
};

}  // namespace engine
