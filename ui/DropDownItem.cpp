/*
 * Keeps a list of strings and the index of the chosen one, and raises the change event by
 * comparing values, not indices.
 */
#include "ui/DropDownItem.h"

#include <algorithm>

namespace {
// The first of several equal entries wins; -1 means not listed.
int IndexOf(const std::vector<std::string>& items, std::string_view value) {
  auto it = std::find(items.begin(), items.end(), value);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
}  // namespace

void DropDownItem::Init(const std::vector<std::string>& items, std::string_view selected) {
  // Taken as a copy before the list is replaced. An entry that only moves from index 0 to 2
  // therefore raises no event.
  const std::string before = Value();
  itemList = items;
  selectedIndex_ = IndexOf(itemList, selected);
  if (Value() != before) ValueChangeEvent.Invoke(this);
}

std::string DropDownItem::Value() const {
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(itemList.size())) return std::string();
  return itemList[static_cast<size_t>(selectedIndex_)];
}

void DropDownItem::Select(std::string_view value) {
  const std::string before = Value();
  selectedIndex_ = IndexOf(itemList, value);
  if (Value() != before) ValueChangeEvent.Invoke(this);
}

void DropDownItem::OnSceneChosen(engine::Object* owner, std::function<void(ISceneSelector*)> chosen) {
  // The wrapper passes the item on as an ISceneSelector, so subscribers needn't know this class.
  ValueChangeEvent.Subscribe(owner, [chosen = std::move(chosen)](DropDownItem* item) { chosen(item); });
}
