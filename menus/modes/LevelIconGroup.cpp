/*
 * Fills one page in steps driven by LevelSelect: SetData stores the vehicle and its levels,
 * FreshVehicleInfo and FreshLevel put them on screen, and ToggleSelect sets the selected look. One
 * index ties a level record, its button and its place together throughout. Buttons are created on
 * demand and reused by later fills, with surplus ones hidden. A successful unlock runs back
 * through here to the owning LevelSelect, which makes this page the current one.
 */
#include "menus/modes/LevelIconGroup.h"

#include <algorithm>

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "menus/garage/UnlockTypePanel.h"
#include "menus/modes/LevelSelect.h"
#include "ui/widget/UpperLinks.h"

void LevelIconGroup::Reflect(engine::TypeInfo& t) {
  t.Field("levelSelect", &LevelIconGroup::levelSelect)
      .Field("itemPrefab", &LevelIconGroup::itemPrefab)
      .Field("itemParent", &LevelIconGroup::itemParent)
      .Field("items", &LevelIconGroup::items)
      .Field("positionParent", &LevelIconGroup::positionParent)
      .Field("itemPositions", &LevelIconGroup::itemPositions)
      .Field("selectStateItems", &LevelIconGroup::selectStateItems)
      .Field("unSelectStateItems", &LevelIconGroup::unSelectStateItems)
      .Field("carIcon", &LevelIconGroup::carIcon)
      .Field("unlockVehiclePanel", &LevelIconGroup::unlockVehiclePanel)
      .Field("nextTargetLevelFlag", &LevelIconGroup::nextTargetLevelFlag);
  t.Method("SelectNowVehicle", &LevelIconGroup::SelectNowVehicle)
      .Method("UnlockVehicleSuccess", &LevelIconGroup::UnlockVehicleSuccess)
      .Method("FreshVehicleInfo", &LevelIconGroup::FreshVehicleInfo)
      .Method("FreshLevel", &LevelIconGroup::FreshLevel);
}

engine::RectTransform* LevelIconGroup::Rect() {
  // Looked up on first use and kept, as LevelSelect asks for it on each page in every Update that
  // manages page parents.
  if (!_Rect) _Rect = GetComponent<engine::RectTransform>();
  return _Rect.Get();
}

void LevelIconGroup::SetData(const std::shared_ptr<CarData>& car, std::vector<std::shared_ptr<LevelDataData>> levels) {
  carData = car;
  levelDatas = std::move(levels);
}

void LevelIconGroup::FreshVehicleInfo() {
  if (!carData) return;
  if (carIcon) carIcon->SetSprite(GetIcon(carData->levelPreviewIcon()));
  if (unlockVehiclePanel) {
    // The callback can run long after this call, so it holds a Ref and checks that the page still
    // exists before using it.
    engine::Ref<LevelIconGroup> self(this);
    unlockVehiclePanel->SetUnlockData(
        carData,
        [self] {
          if (LevelIconGroup* g = self.Get()) g->UnlockVehicleSuccess();
        },
        nullptr);
  }
}

void LevelIconGroup::UnlockVehicleSuccess() {
  if (!carData) return;
  // The vehicle is marked as unlocked before the notifications go out, so that whoever receives
  // them already reads the new state.
  carData->isunlock(true);
  auto* bus = NotificationCenter::DefaultCenter();
  bus->PostNotification(this, "FreashPage");
  bus->PostNotification(this, "PurchaseRewardEvent");
  FreshVehicleInfo();
  // Selection comes last and reaches this page again through LevelSelect, which also passes the
  // vehicle to the garage.
  SelectNowVehicle();
}

void LevelIconGroup::SelectNowVehicle() {
  if (LevelSelect* panel = levelSelect.Get()) panel->FreshSelectGroup(this);
}

void LevelIconGroup::FreshLevel() {
  // With 10 levels and 8 places, placed is 8: buttons 0 to 7 are filled and the log names the
  // level at index 8 as the first one left out.
  const int count = static_cast<int>(levelDatas.size());
  // A page shows at most as many levels as it has places.
  const int placed = std::min(count, static_cast<int>(itemPositions.size()));
  if (placed < count)
    engine::Log::Error("Level page " + gameObject()->name() + " has " + std::to_string(itemPositions.size()) +
                       " places for " + std::to_string(count) + " levels: levels from " +
                       (levelDatas[static_cast<size_t>(placed)] ? levelDatas[static_cast<size_t>(placed)]->Key
                                                                 : std::string("?")) +
                       " get no button");
  // After this the list can still be shorter than placed, when there is no template, or hold empty
  // entries, when a copy failed; the loop below therefore goes by the list's size and skips empty
  // entries.
  CheckItems(items, itemParent.Get(), itemPrefab.Get(), placed);
  for (int n = 0; n < static_cast<int>(items.size()); ++n) {
    LevelIcon* icon = items[static_cast<size_t>(n)].Get();
    if (!icon) continue;
    // Buttons left from an earlier, longer fill are hidden and kept for reuse.
    if (n >= placed) {
      ToggleOjectActive(icon->gameObject(), false);
      continue;
    }
    ToggleOjectActive(icon->gameObject(), true);
    // An empty place leaves the button where it is, but its data is still filled in.
    if (engine::Transform* at = itemPositions[static_cast<size_t>(n)].Get())
      icon->transform()->SetPosition(at->position());
    icon->FreshData(levelDatas[static_cast<size_t>(n)]);
  }
}

void LevelIconGroup::CheckItems(std::vector<engine::Ref<LevelIcon>>& items, engine::Transform* parent,
                                LevelIcon* templateIcon, int count) {
  // Makes sure that the first count entries of the given list have a button. Existing ones are
  // kept, empty entries are refilled in place so that the indexes stay aligned with the levels,
  // and missing ones are appended. Entries past count are not touched.
  if (!templateIcon) return;
  ToggleOjectActive(templateIcon->gameObject(), true);
  for (int n = 0; n < count; ++n) {
    if (n < static_cast<int>(items.size()) && items[static_cast<size_t>(n)]) continue;
    LevelIcon* made = CreateLevelItem(parent, templateIcon);
    if (n < static_cast<int>(items.size()))
      items[static_cast<size_t>(n)] = made;
    else
      items.emplace_back(made);
  }
  // The template is on only while it is copied, so it does not stand on the page as a button of
  // its own.
  ToggleOjectActive(templateIcon->gameObject(), false);
}

LevelIcon* LevelIconGroup::CreateLevelItem(engine::Transform* parent, LevelIcon* templateIcon) {
  if (!templateIcon) return nullptr;
  engine::GameObject* copy = engine::Instantiate(templateIcon->gameObject());
  if (!copy) return nullptr;
  copy->transform()->SetParent(parent, true);
  // Written after the change of parent, so the copy ends with the template's local scale whatever
  // the re-parenting did to it.
  copy->transform()->SetLocalScale(templateIcon->transform()->localScale());
  return copy->GetComponent<LevelIcon>();
}

void LevelIconGroup::ToggleSelect(bool flag) {
  ToggleOjectActive(selectStateItems, flag);
  ToggleOjectActive(unSelectStateItems, !flag);
  if (!nextTargetLevelFlag) return;
  // An unselected page asks for no target, so its flag goes off. On a selected page the result
  // depends on the buttons already filled by FreshLevel.
  const int target = flag ? FindNextTargetLevelIndex() : -1;
  if (target >= 0) {
    // The entry can be used without a check here, because FindNextTargetLevelIndex returns only
    // indexes whose button exists.
    nextTargetLevelFlag->transform()->SetPosition(items[static_cast<size_t>(target)]->transform()->position());
    ToggleOjectActive(nextTargetLevelFlag.Get(), true);
  } else {
    ToggleOjectActive(nextTargetLevelFlag.Get(), false);
  }
}

int LevelIconGroup::FindNextTargetLevelIndex() const {
  const int count = static_cast<int>(std::min(items.size(), levelDatas.size()));
  // Searches from the end, so the last unlocked level wins even if there are gaps: with levels 0,
  // 1 and 4 unlocked the result is 4. Hidden buttons are passed over, since they can still carry
  // the record of an earlier fill.
  for (int n = count - 1; n >= 0; --n) {
    const LevelIcon* icon = items[static_cast<size_t>(n)].Get();
    if (icon && icon->data && icon->data->isunlock() && icon->gameObject()->activeSelf()) return n;
  }
  return -1;
}
