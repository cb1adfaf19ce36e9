/*
 * Turns lottery rows into display records and binds those records to cells. A record combines the
 * row with its unlock item and can later switch to a backup item; the list of records is matched
 * to rows by key. Cells are created or reused so that cell and record share an index, and each
 * cell keeps a pointer to its record rather than a copy. A change to a record therefore shows on
 * screen only after the cell is refreshed.
 */
#include "rewards/lottery/LotteryBaseElement.h"

#include "core/data/DataStoreExtensions.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "ui/widget/UpperLinks.h"

using ViewData = LotteryBaseElement::ViewData;

namespace {
// The row's icon, else the unlock item's own.
std::shared_ptr<engine::UITexture> IconOf(const LotteryData* row, const UnLockItemData* item) {
  if (row && !row->icon().empty()) return GetIcon(row->icon());
  return item ? GetIcon(item->firstPurchaseIcon()) : nullptr;
}
}  // namespace

void ViewData::SetViewData(const std::shared_ptr<LotteryData>& row) {
  lotteryData = row;
  // An empty row clears only the row pointer; the other fields keep what they had.
  if (!row) return;
  key = row->Key;
  unLockItem = row->unLockItem();
  // Text set on the row wins over that of the unlock item; with neither, the field is empty. The
  // info text and the icon follow the same order.
  showName = !row->showName().empty() ? row->showName() : unLockItem ? unLockItem->info() : "";
  info = !row->info().empty() ? row->info() : unLockItem ? unLockItem->info() : "";
  iconSprite = IconOf(row.get(), unLockItem.get());
  backupUnlockItemKey = row->backupUnlockItemKey();
  probability = row->probability();
}

bool ViewData::CheckUseBackupUnlockItem() {
  // Refusing a second switch to the same key is what ends the repeated check in
  // LotteryBaseControl::CheckAvailable.
  if (unLockItem && unLockItem->Key == backupUnlockItemKey) return false;
  auto backup = DataStoreExtensions::TryGetCustom<UnLockItemData>(backupUnlockItemKey);
  // A key naming no item gives an item without stock: the prize stays unavailable.
  if (!backup) {
    backup = std::make_shared<UnLockItemData>();
    backup->goodCount(0);
  }
  // The key is written even to the substitute item, so the next call recognises the switch as
  // done. Without it, an unknown backup key would be tried over and over.
  backup->Key = backupUnlockItemKey;
  unLockItem = backup;
  // Text and icon given by the row survive the switch; only values that came from the unlock item
  // change.
  info = lotteryData && !lotteryData->info().empty() ? lotteryData->info() : unLockItem->info();
  iconSprite = IconOf(lotteryData.get(), unLockItem.get());
  return true;
}

std::string ViewData::ToString() const {
  return key + "," + showName + "," + info + "," + (iconSprite ? iconSprite->name() : "") + "," +
         engine::Strings::ToString(probability) + "," + (unLockItem ? unLockItem->Key : "");
}

std::shared_ptr<ViewData> ViewData::GetTargetData(const List& datas, const std::string& key) {
  for (const auto& d : datas)
    if (d && d->key == key) return d;
  return nullptr;
}

std::shared_ptr<ViewData> ViewData::CheckAndGetTargetData(List& datas, const std::shared_ptr<LotteryData>& row) {
  if (!row) return nullptr;
  if (auto existing = GetTargetData(datas, row->Key)) {
    // A known record takes back the unlock item of the row, which undoes an earlier switch to the
    // backup. Its texts, icon and weight stay as they are.
    existing->unLockItem = row->unLockItem();
    return existing;
  }
  auto created = std::make_shared<ViewData>();
  created->SetViewData(row);
  datas.push_back(created);
  return created;
}

void ViewData::CheckDatas(List& datas, const std::vector<std::shared_ptr<LotteryData>>& rows) {
  // Rows sharing a key end up in one record, new keys are added at the end, and records whose row
  // is gone are kept.
  for (const auto& row : rows) CheckAndGetTargetData(datas, row);
}

void LotteryBaseElement::Reflect(engine::TypeInfo& t) {
  t.Field("nameText", &LotteryBaseElement::nameText);
  t.Field("infoText", &LotteryBaseElement::infoText);
  t.Field("iconImage", &LotteryBaseElement::iconImage);
  t.Field("normalInfoIconPosition", &LotteryBaseElement::normalInfoIconPosition);
  t.Field("emptyInfoIconPosition", &LotteryBaseElement::emptyInfoIconPosition);
  t.Field("selectFlagItems", &LotteryBaseElement::selectFlagItems);
  t.Field("availableFlags", &LotteryBaseElement::availableFlags);
  t.Field("noAvailableFlags", &LotteryBaseElement::noAvailableFlags);
}

void LotteryBaseElement::SetData(std::shared_ptr<ViewData> viewData) {
  // An empty record stands in for a missing one, so the methods below can use the data without
  // testing it.
  data = viewData ? std::move(viewData) : std::make_shared<ViewData>();
  FreshItem();
}

void LotteryBaseElement::FreshItem() {
  if (!data->key.empty()) gameObject()->SetName(data->key);
  if (ImageSpriteSizeSetter* icon = iconImage.Get()) {
    icon->SetSprite(data->iconSprite);
    icon->gameObject()->SetActive(data->iconSprite != nullptr);
    // Without an info text the icon moves to its alternative position.
    icon->transform()->SetLocalPosition(data->info.empty() ? emptyInfoIconPosition : normalInfoIconPosition);
  }
  if (nameText) nameText->text = data->showName;
  if (infoText) infoText->text = data->info;
}

void LotteryBaseElement::SetAvailable(bool flag) {
  isAvailable = flag;
  ToggleOjectActive(availableFlags, flag);
  ToggleOjectActive(noAvailableFlags, !flag);
  // The record is shared with the control, so this takes the prize out of the next draw once the
  // ranges are rebuilt. Passing true later does not bring the weight back; SetViewData reads it
  // from the row again.
  if (!flag) data->probability = 0;
}

void LotteryBaseElement::ToggleSelectFlag(bool flag) { ToggleOjectActive(selectFlagItems, flag); }

void LotteryBaseElement::CreateViews(List& list, engine::Transform* itemParent, LotteryBaseElement* prefab,
                                     const ViewData::List& datas) {
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i >= list.size() || !list[i]) {
      // Without a prefab the work stops at the first gap; cells before it are already bound.
      if (!prefab) return;
      // The last line of this method may have hidden the prefab in an earlier call, so it is
      // switched on before being copied.
      prefab->gameObject()->SetActive(true);
      engine::GameObject* copy = engine::Instantiate(prefab->gameObject());
      copy->transform()->SetParent(itemParent, false);
      copy->transform()->SetLocalScale(prefab->transform()->localScale());
      copy->transform()->SetLocalPosition(prefab->transform()->localPosition());
      auto* cell = copy->GetComponent<LotteryBaseElement>();
      // A gap inside the list is filled in place, which keeps cell and record indices equal.
      if (i < list.size())
        list[i] = engine::Ref<LotteryBaseElement>(cell);
      else
        list.emplace_back(cell);
    }
    list[i]->gameObject()->SetActive(true);
    list[i]->SetData(datas[i]);
  }
  // Surplus cells are hidden, not destroyed, and serve again when the list grows: with 8 cells and
  // 5 records, cells 5 to 7 disappear.
  for (size_t i = datas.size(); i < list.size(); ++i)
    if (list[i]) list[i]->gameObject()->SetActive(false);
  // A prefab that stands among the cells is only a template and would otherwise show as an extra
  // prize.
  if (prefab && itemParent && prefab->transform()->parent() == itemParent) prefab->gameObject()->SetActive(false);
}

void LotteryBaseElement::FreshViews(List& list, const ViewData::List& datas, int dataOffset) {
  const int count = static_cast<int>(datas.size());
  if (count == 0) return;
  dataOffset %= count;
  // The remainder of a negative number is negative in C++, so it is shifted into range. With 8
  // records, an offset of -3 becomes 5: cell 0 shows record 5 and cell 3 shows record 0.
  if (dataOffset < 0) dataOffset += count;
  for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i)
    if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->SetData(datas[static_cast<size_t>((dataOffset + i) % count)]);
}

void LotteryBaseElement::ToggleSelect(List& list, const ViewData::List& datas, bool flag, int specialIndex) {
  const int count = static_cast<int>(datas.size());
  for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
    bool selected = flag;
    // A special index of 0 or more selects that one cell and clears the rest, wrapping by the
    // record count, so 10 with 8 records means cell 2. A negative index applies the flag to all
    // cells, and a false flag clears them whatever the index.
    if (flag && specialIndex >= 0) selected = i == specialIndex % count;
    if (list[static_cast<size_t>(i)]) list[static_cast<size_t>(i)]->ToggleSelectFlag(selected);
  }
}
