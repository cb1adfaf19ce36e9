/*
 * Shows a set of items in a fixed number of authored slots. GetIcons and GetTexts turn items into
 * parallel lists; SetIcons and SetTexts put such lists into the slots, hide the unused slots and
 * log an error when there are more entries than slots.
 */
#include "hud/panels/ItemsLayout.h"

#include "engine/core/Log.h"
#include "ui/widget/UpperLinks.h"

void ItemsLayout::Reflect(engine::TypeInfo& t) {
  t.Field("layoutRoot", &ItemsLayout::layoutRoot)
      .Field("iconImages", &ItemsLayout::iconImages)
      .Field("itemInfoTexts", &ItemsLayout::itemInfoTexts)
      .Field("itemConnectors", &ItemsLayout::itemConnectors);
}

void ItemsLayout::ToggleLayout(bool flag) { ToggleOjectActive(layoutRoot.Get(), flag); }

void ItemsLayout::SetIcons(const Sprites& icons) {
  if (icons.size() > iconImages.size())
    engine::Log::Error("ItemsLayout has " + std::to_string(iconImages.size()) + " icon slots for " +
                       std::to_string(icons.size()) + " icons");
  // Bounded by both sizes: 5 icons for 3 slots fill 3 and drop 2.
  for (size_t i = 0; i < icons.size() && i < iconImages.size(); ++i)
    if (iconImages[i]) iconImages[i]->SetSprite(icons[i]);
  for (size_t i = 0; i < iconImages.size(); ++i)
    if (iconImages[i]) ToggleOjectActive(iconImages[i]->gameObject(), i < icons.size());
  // A connector belongs between two neighbouring icons, so 3 icons show connectors 0 and 1, and a
  // single icon shows none.
  for (size_t i = 0; i < itemConnectors.size(); ++i)
    ToggleOjectActive(itemConnectors[i].Get(), i + 1 < icons.size());
}

void ItemsLayout::SetTexts(const std::vector<std::string>& texts) {
  if (texts.size() > itemInfoTexts.size())
    engine::Log::Error("ItemsLayout has " + std::to_string(itemInfoTexts.size()) + " text slots for " +
                       std::to_string(texts.size()) + " texts");
  for (size_t i = 0; i < texts.size() && i < itemInfoTexts.size(); ++i)
    if (itemInfoTexts[i]) itemInfoTexts[i]->text = texts[i];
  // Slots past the last text are switched off; an empty string still counts as a text, so its slot
  // stays on.
  for (size_t i = 0; i < itemInfoTexts.size(); ++i)
    if (itemInfoTexts[i]) ToggleOjectActive(itemInfoTexts[i]->gameObject(), i < texts.size());
}

ItemsLayout::Sprites ItemsLayout::GetIcons(const Items& items) {
  Sprites out;
  return GetIcons(items, out);
}

// Refills the caller's list, so its storage can be reused between calls.
ItemsLayout::Sprites& ItemsLayout::GetIcons(const Items& items, Sprites& out) {
  out.clear();
  // A null item still adds an entry, which keeps icon i and text i about the same item.
  for (const auto& item : items) out.push_back(item ? GetIcon(item->firstPurchaseIcon()) : nullptr);
  return out;
}

std::vector<std::string> ItemsLayout::GetTexts(const Items& items) {
  std::vector<std::string> out;
  return GetTexts(items, out);
}

std::vector<std::string>& ItemsLayout::GetTexts(const Items& items, std::vector<std::string>& out) {
  out.clear();
  for (const auto& item : items) out.push_back(item ? item->info() : std::string());
  return out;
}

void ItemsLayout::LogNoLayout(size_t items, size_t icons, size_t texts) {
  engine::Log::Info("SetItemLayout null layout : item count" + std::to_string(items) + " --> icon count " +
                    std::to_string(icons) + " --> Text Count " + std::to_string(texts));
}
