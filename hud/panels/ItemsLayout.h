#pragma once
// A row of reward item icons with their texts and the connector marks between neighbours. A panel authors one
// layout per item count and the one whose number of icon slots equals the number of items is shown.
#include <memory>
#include <string>
#include <vector>

#include "core/data/UnLockItemData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITexture.h"
#include "ui/controls/ImageSpriteSizeSetter.h"

class ItemsLayout {
 public:
  ENGINE_RECORD(ItemsLayout)
  static void Reflect(engine::TypeInfo& t);
  using Sprites = std::vector<std::shared_ptr<engine::UITexture>>;
  using Items = std::vector<std::shared_ptr<UnLockItemData>>;

  engine::Ref<engine::GameObject> layoutRoot;
  std::vector<engine::Ref<ImageSpriteSizeSetter>> iconImages;
  std::vector<engine::Ref<engine::Text>> itemInfoTexts;
  std::vector<engine::Ref<engine::GameObject>> itemConnectors;

  void ToggleLayout(bool flag);
  // More sprites or texts than slots: the extra ones are left out, with an error.
  void SetIcons(const Sprites& icons);
  void SetTexts(const std::vector<std::string>& texts);

  static Sprites GetIcons(const Items& items);
  static Sprites& GetIcons(const Items& items, Sprites& out);
  static std::vector<std::string> GetTexts(const Items& items);
  static std::vector<std::string>& GetTexts(const Items& items, std::vector<std::string>& out);

  // The layout chosen and filled for the items, or none.
  template <class T>
  static T* SetItemLayout(std::vector<T>& layouts, const Items& items) {
    if (layouts.empty()) return nullptr;
    const Sprites icons = GetIcons(items);
    const std::vector<std::string> texts = GetTexts(items);
    T* chosen = nullptr;
    for (T& layout : layouts)
      if (layout.iconImages.size() == icons.size()) {
        chosen = &layout;
        break;
      }
    if (!chosen) {
      LogNoLayout(items.size(), icons.size(), texts.size());
      for (T& layout : layouts) layout.ToggleLayout(false);
      return nullptr;
    }
    for (T& layout : layouts)
      if (&layout != chosen) layout.ToggleLayout(false);
    chosen->ToggleLayout(true);
    chosen->SetIcons(icons);
    chosen->SetTexts(texts);
    return chosen;
  }

  bool operator==(const ItemsLayout&) const = default;

 private:
  static void LogNoLayout(size_t items, size_t icons, size_t texts);
};
