/*
 * Owns a scene's game objects in an unordered array and keeps the root order in a separate list of
 * plain pointers. Each object stores its scene and array index, so Release finds it without a
 * search. Adopt leaves the roots alone: a parentless object also needs AddRoot.
 */
#include "engine/object/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/object/GameObject.h"

namespace engine {

namespace {
int NextSceneHandle() {
  static std::atomic<int> counter{0};
  return ++counter;
}
}  // namespace

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(NextSceneHandle()) {}

Scene::~Scene() {
  // Objects still here are freed without callbacks (the runtime destroys scenes properly before this).
  roots_.clear();
  while (!objects_.empty()) objects_.pop_back();
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  if (!object) return;
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  if (!object || object->scene_ != this) return nullptr;
  size_t i = object->sceneIndex_;
  std::unique_ptr<GameObject> out = std::move(objects_[i]);
  // The last object fills the gap: releasing index 1 of 4 moves the object at 3 to 1, so its
  // stored index changes too.
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->sceneIndex_ = i;
  }
  objects_.pop_back();
  RemoveRoot(object);
  object->scene_ = nullptr;
  return out;
}

void Scene::AddRoot(GameObject* object, int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size()))
    roots_.push_back(object);
  else
    roots_.insert(roots_.begin() + index, object);
}

void Scene::RemoveRoot(GameObject* object) {
  // From the back: unloading removes the last roots first, which keeps tearing down a big scene linear.
  auto it = std::find(roots_.rbegin(), roots_.rend(), object);
  if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

int Scene::RootIndex(const GameObject* object) const {
  auto it = std::find(roots_.begin(), roots_.end(), object);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void Scene::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
  // Walks a copy, so fn may add or remove roots, but it must not free a root still to come.
  std::vector<GameObject*> roots = roots_;
  for (GameObject* r : roots) r->VisitSubtree(fn, includeInactive);
}

}  // namespace engine
