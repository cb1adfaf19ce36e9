#pragma once
// A loaded scene: its name, build index and the objects it owns (roots in order).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& path() const { return path_; }
  void SetPath(std::string p) { path_ = std::move(p); }
  bool isLoaded() const { return loaded_; }
  void SetLoaded(bool v) { loaded_ = v; }
  int handle() const { return handle_; }

  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  size_t ObjectCount() const { return objects_.size(); }

  // Ownership moves; used when an object changes scene (parenting, keep-across-loads).
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void AddRoot(GameObject* object, int index = -1);
  void RemoveRoot(GameObject* object);
  int RootIndex(const GameObject* object) const;

  // Every object of the scene, roots' subtrees in hierarchy order.
  void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive = true) const;

 private:
  std::string name_;
  std::string path_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
