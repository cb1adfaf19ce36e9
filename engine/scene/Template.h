#pragma once
// Templates: object trees stored as JSON (assets/resources/<path>.json), instantiated with their internal
// references remapped to the copies. The pose is set before any creation callback runs.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/object/Asset.h"
#include "engine/object/GameObject.h"

namespace engine {

class Template : public Asset {
 public:
  // The root object's description (the same form as one entry of a scene's "objects").
  nlohmann::json root;
};

GameObject* Instantiate(const std::shared_ptr<Template>& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<Template>& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies a live object and its subtree (authored fields and references inside the copy are remapped).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent = nullptr) {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->gameObject(), position, rotation, parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* original, Transform* parent = nullptr) {
  if (!original) return nullptr;
  GameObject* copy = Instantiate(original->gameObject(), parent);
  return copy ? copy->template GetComponent<T>() : nullptr;
}

// The JSON form of a live object tree (what templates and scene files hold).
nlohmann::json SerializeObject(GameObject* root);

// Reads a Template from its file (the loader its library registers).
std::shared_ptr<Asset> LoadTemplateAsset(const std::filesystem::path& file, std::string& error);

}  // namespace engine
