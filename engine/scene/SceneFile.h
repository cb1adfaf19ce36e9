#pragma once
// A scene file opened for editing by the authoring tools, and written back.
//
// Opening builds the file's objects under the runtime's editing mode (Runtime::SetEditing: objects active as
// authored, no component callback), in a scene of their own. Objects are reached by path: the names from the top,
// joined by "/". Writing produces the authoring form (one-space indent, rotations as Euler angles): the entry of an
// object nothing changed stays exactly as it was read; a changed one keeps its keys and gets the values that
// changed; new objects and components get ids after the file's largest. An object instanced from a template inside
// the file is read-only (a change there is an error naming it), and an object a step instanced from a template is
// not written: whatever made it makes it again. Assets without a path (meshes a step built) are handed to the
// caller's saver, which stores them and names their path.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/object/Asset.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Scene;

class SceneFile {
 public:
  using AssetSaver =
      std::function<nlohmann::json(const std::shared_ptr<Asset>& asset, const std::string& objectPath, std::string& error)>;

  SceneFile();
  ~SceneFile();
  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;

  // Reads and builds `file` (`label` names it in messages). False with `error` when it cannot be read or built.
  bool Open(const std::filesystem::path& file, const std::string& label, std::string& error);

  GameObject* Find(const std::string& path) const;
  // Whether the object belongs to a template instance of the file.
  bool InTemplateInstance(const GameObject* object) const;

  // The file after the edits: its text, and the paths of the changed objects in file order. False with `error`
  // when a template instance of the file changed or the saver failed.
  bool Write(const AssetSaver& saver, std::string& text, std::vector<std::string>& changed, std::string& error);
  const std::string& OriginalText() const { return original_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string original_;
};

}  // namespace engine
