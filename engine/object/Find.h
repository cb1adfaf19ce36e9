#pragma once
// Finding components of a type over all loaded scenes, in creation order (deterministic). Without includeInactive
// only objects active in the hierarchy count; a disabled component on an active object is still found.
#include <algorithm>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Scene.h"

namespace engine {

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  ObjectHost* host = ObjectHost::Current();
  if (!host) return out;
  host->ForEachLoadedScene([&](Scene& s) {
    s.ForEachObject(
        [&](GameObject* g) {
          if constexpr (std::is_same_v<T, GameObject>) {
            out.push_back(g);
          } else {
            for (auto& c : g->Components())
              if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
          }
        },
        includeInactive);
  });
  std::stable_sort(out.begin(), out.end(), [](const T* a, const T* b) {
    return static_cast<const Object*>(a)->GetInstanceID() < static_cast<const Object*>(b)->GetInstanceID();
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
