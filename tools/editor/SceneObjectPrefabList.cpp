/*
 * Keeps a list of templates tidy and looks entries up by exact name. Sorting is for the author's
 * benefit: the lookup scans the list from its end and works in whatever order it stands.
 */
#include "tools/editor/SceneObjectPrefabList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"

void SceneObjectPrefabList::Reflect(engine::TypeInfo& t) {
  t.Field("prefabs", &SceneObjectPrefabList::prefabs);
  t.Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
}

void SceneObjectPrefabList::SortPrefabList() {
  // Nulls go first because the comparison and the duplicate check below dereference every entry.
  std::erase(prefabs, nullptr);
  const auto& collate = std::use_facet<std::collate<char>>(std::locale());
  // Names are ordered by the rules of the global locale; entries that compare equal keep their
  // relative order.
  std::stable_sort(prefabs.begin(), prefabs.end(), [&](const auto& a, const auto& b) {
    const std::string& x = a->name();
    const std::string& y = b->name();
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
  });
  // Three entries of one name give two reports, one for each neighbouring pair.
  for (size_t i = 1; i < prefabs.size(); ++i)
    if (prefabs[i]->name() == prefabs[i - 1]->name())
      engine::Log::Error(gameObject()->name() + "Error name Conflict with element index " + std::to_string(i - 1) +
                         " and " + std::to_string(i));
}

std::shared_ptr<engine::Template> SceneObjectPrefabList::GetPrefab(const std::string& name) const {
  for (auto it = prefabs.rbegin(); it != prefabs.rend(); ++it)
    if (*it && (*it)->name() == name) return *it;
  return nullptr;
}
