#pragma once
// Builds object trees from their JSON description (scene files and templates):
//   {"id": 1, "name": "Crane", "tag": "Untagged", "layer": 0, "active": true, "static": false,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"id": 2, "type": "Rigidbody", "enabled": true, "fields": {"mass": 1200}}],
//    "children": [ ... ],
//    "template": "Bus/Forklift/Forklift1"}        // optional: an instance of a template, the rest overrides it
// References inside one file use ids ({"ref": 2}); assets use paths ({"asset": "path"}).
// Shape errors fail the whole build before anything is made; a bad field or an unknown component is reported and
// skipped, and the rest is built.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/FieldCodec.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
class Component;

// Parses JSON text; on failure `error` is "<file>:<line>:<column>: <what>", or "<file>: nested deeper than 256
// levels" for text past the nesting limit (engine/core/JsonNesting.h).
bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json& out, std::string& error);
// Reads and parses a file; on failure `error` names the file.
bool ParseJsonFile(const std::filesystem::path& path, const std::string& label, nlohmann::json& out,
                   std::string& error);

class SceneBuilder : public SerializeContext {
 public:
  explicit SceneBuilder(std::string file);

  // Checks the shape of a list of object descriptions; on failure `error` names the file and the JSON pointer.
  bool Validate(const nlohmann::json& objects, const std::string& pointer, std::string& error);
  bool ValidateObject(const nlohmann::json& object, const std::string& pointer, std::string& error);

  // Makes the objects (inactive in the hierarchy, no callbacks yet) in `scene`, under `parent` when given.
  std::vector<GameObject*> Build(const nlohmann::json& objects, Scene& scene, Transform* parent,
                                 const std::string& pointer);
  GameObject* BuildObject(const nlohmann::json& object, Scene& scene, Transform* parent, const std::string& pointer);
  // Sets every authored field (after all objects exist, so references resolve).
  void ApplyFields();

  // Outside objects and assets of a live copy (negative ids / asset slots).
  std::vector<Ref<Object>> outside;
  std::vector<std::shared_ptr<Asset>> assetSlots;

  Object* ResolveLocal(long long id) override;
  long long LocalIdOf(const Object* object) override;
  std::shared_ptr<Asset> LoadAsset(const std::string& path, std::type_index type) override;
  std::shared_ptr<Asset> AssetInSlot(long long slot) override;

 private:
  struct PendingFields {
    Ref<Component> component;
    const nlohmann::json* fields;
    std::string pointer;
  };
  void AddComponents(GameObject* g, const nlohmann::json& list, const std::string& pointer, bool matchExisting);

  std::string file_;
  std::unordered_map<long long, Ref<Object>> ids_;
  std::vector<PendingFields> pending_;
  std::vector<std::shared_ptr<nlohmann::json>> keepAlive_;  // template roots referenced by pending fields
  // The templates being instanced around this build, outermost first; a deeper chain is taken for a cycle too.
  static constexpr size_t kMaxTemplateDepth = 64;
  std::vector<const void*> templateChain_;
};

}  // namespace engine
