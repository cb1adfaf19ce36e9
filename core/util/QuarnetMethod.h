#pragma once
// Small helpers used across the game: lists of engine objects, enum names, components by type name, layers,
// hierarchy paths and digit grouping of number texts.
#include <algorithm>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"

class QuarnetMethod {
 public:
  // Removes, in place and keeping the order, every entry that is none or a destroyed engine object.
  template <class T>
  static void ClearNullItem(std::vector<T>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (IsNullItem(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
      }
    }
  }

  // Sorts by object name with the current locale's collation; ascending, or descending with `decrease`.
  template <class T>
  static void SortByName(std::vector<engine::Ref<T>>& list, bool decrease) {
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    auto nameOf = [](const engine::Ref<T>& r) {
      return r ? static_cast<const engine::Object*>(r.Get())->name() : std::string();
    };
    std::sort(list.begin(), list.end(), [&](const engine::Ref<T>& a, const engine::Ref<T>& b) {
      const std::string na = nameOf(a), nb = nameOf(b);
      const int order = collate.compare(na.data(), na.data() + na.size(), nb.data(), nb.data() + nb.size());
      return decrease ? order > 0 : order < 0;
    });
  }

  // The member of E named by the text, ignoring case; a text that names none throws std::invalid_argument.
  template <engine::RegisteredEnum E>
  static E ParseEumn(std::string_view text) {
    if (auto value = engine::EnumParse<E>(text, true)) return *value;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a member of " + engine::EnumInfo<E>().TypeName());
  }

  // Components of the type name in depth-first order (root first), the first one of each object; inactive subtrees
  // are skipped unless `includeInactive`.
  static std::vector<engine::Ref<engine::Component>> GetComponentsInChildren(engine::GameObject* root,
                                                                             std::string_view typeName,
                                                                             bool includeInactive);
  static engine::Component* GetComponentInChildren(engine::GameObject* root, std::string_view typeName,
                                                   bool includeInactive);

  // Whether the bit of the object's layer is set; all 32 layers count.
  static bool IsInLayerMask(const engine::GameObject* object, int mask);
  // Destroyed at the end of the frame; none is logged.
  static void DestroyObject(engine::Object* object);
  // The names from the top down, joined with "/"; the topmost one only with `containRoot` (or when it is alone).
  static std::string GetPath(const engine::Transform* current, bool containRoot);
  static void SetGameObjectLayer(engine::GameObject* object, int layer, bool includeChild);
  static void SetObjectLayer(engine::GameObject* object, int layer, bool includeChild) {
    SetGameObjectLayer(object, layer, includeChild);
  }
  // `separator` every `count` characters leftwards from the last "." (or the end); never before the first one.
  static std::string ToSeparatedNumber(std::string targetString, int targetSeparatedCount,
                                       std::string_view targetSeparatedString);

 private:
  template <class T>
  static bool IsNullItem(const engine::Ref<T>& item) {
    return !item;
  }
  template <class T>
  static bool IsNullItem(const std::shared_ptr<T>& item) {
    return !item;
  }
  template <class T>
  static bool IsNullItem(T* item) {
    if constexpr (std::is_base_of_v<engine::Object, T>)
      return !item || !item->IsAlive();
    else
      return !item;
  }
};
