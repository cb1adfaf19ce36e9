/*
 * Strips an object down to what a display copy needs. CreateDisplayObj removes the listed
 * component types from the object itself, then others from its whole tree, and last entire child
 * objects by path. GetObjectPath prepares those paths from the objects in objlist, so the two
 * share deletedObjectPaths.
 */
#include "menus/garage/CreateDisplayCar.h"

#include <algorithm>

#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace {
// A registered type also matches types derived from it; a name the registry does not know matches
// only components of exactly that name.
bool OfType(const engine::Component& c, const engine::TypeInfo* type, const std::string& name) {
  return type ? c.GetType().IsA(*type) : c.GetType().Name() == name;
}

// Returns a list of its own, so callers can destroy components without changing the container
// being walked.
std::vector<engine::Component*> Matching(engine::GameObject* g, const engine::TypeInfo* type, const std::string& name) {
  std::vector<engine::Component*> out;
  for (const auto& c : g->Components())
    if (c && OfType(*c, type, name)) out.push_back(c.get());
  return out;
}

// Takes the object itself before its children, so childComponents covers the root too.
void Collect(engine::Transform* t, const engine::TypeInfo* type, const std::string& name,
             std::vector<engine::Component*>& out) {
  for (engine::Component* c : Matching(t->gameObject(), type, name)) out.push_back(c);
  for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i), type, name, out);
}
}  // namespace

void CreateDisplayCar::Reflect(engine::TypeInfo& t) {
  t.Field("components", &CreateDisplayCar::components)
      .Field("childComponents", &CreateDisplayCar::childComponents)
      .Field("deletedObjectPaths", &CreateDisplayCar::deletedObjectPaths)
      .Field("objlist", &CreateDisplayCar::objlist);
  t.Method("GetObjectPath", &CreateDisplayCar::GetObjectPath)
      .Method("CreateDisplayObj", &CreateDisplayCar::CreateDisplayObj);
}

void CreateDisplayCar::GetObjectPath() {
  // Must come first, as the loop uses each item without a null check.
  QuarnetMethod::ClearNullItem(objlist);
  if (objlist.empty()) return;
  const std::string root = QuarnetMethod::GetPath(transform(), true);
  for (const auto& item : objlist) {
    std::string path = QuarnetMethod::GetPath(item.Get(), true);
    // A prefix test: below root "Car", "Car/Body/Light" becomes "Body/Light". The slash keeps
    // "Car2/Light" from counting as a child, and a path outside the root stays whole.
    if (path.rfind(root + "/", 0) == 0) path.erase(0, root.size() + 1);
    // Running this again adds no path twice.
    if (std::find(deletedObjectPaths.begin(), deletedObjectPaths.end(), path) == deletedObjectPaths.end())
      deletedObjectPaths.push_back(path);
  }
}

namespace {
const engine::TypeInfo* type_of(const std::string& name) { return engine::TypeInfo::Find(name); }

// Every component of that type on the object, one at a time.
void RemoveAll(engine::GameObject* g, const std::string& name) {
  // Searches afresh after each removal, so no pointer from before it is used.
  for (auto found = Matching(g, type_of(name), name); !found.empty(); found = Matching(g, type_of(name), name)) {
    // An object cannot lose its transform: it would be found again for ever.
    if (dynamic_cast<engine::Transform*>(found.front())) {
      engine::Log::Error("get Compoennt Error " + name, g->name());
      // Gives up on the whole name, so matches behind the transform stay.
      return;
    }
    engine::DestroyImmediate(found.front());
  }
}
}  // namespace

void CreateDisplayCar::CreateDisplayObj() {
  for (const std::string& name : components)
    if (!name.empty()) RemoveAll(gameObject(), name);
  for (const std::string& name : childComponents) {
    if (name.empty()) continue;
    std::vector<engine::Component*> found;
    Collect(transform(), engine::TypeInfo::Find(name), name, found);
    bool failed = false;
    for (engine::Component* c : found) {
      // The name may fit this component or a base of it, and destroying it here would end the
      // object whose method is running.
      if (c == this) continue;
      if (dynamic_cast<engine::Transform*>(c)) {
        // Unlike RemoveAll, this goes on with the other matches and logs one error per name.
        failed = true;
        continue;
      }
      engine::DestroyImmediate(c);
    }
    if (failed) engine::Log::Error("get Compoennt Error " + name, gameObject()->name());
  }
  // A path that finds nothing is skipped, for instance when an earlier entry has already removed
  // its parent.
  for (const std::string& path : deletedObjectPaths)
    if (engine::Transform* child = transform()->Find(path)) engine::DestroyImmediate(child->gameObject());
}
