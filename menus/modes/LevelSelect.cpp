/*
 * Builds the level pages from the garage's vehicles and the cached level list, and keeps page
 * selector, pages and garage on the same vehicle. InitLevels does the whole set-up on each enable
 * and on its notification: it reloads the levels, creates the pages once, fills them at once or by
 * delayed calls, and selects the garage's current vehicle. Later page changes come in through the
 * selector's event and end in FreshSelectGroup. Update only moves pages between the visible parent
 * and the holder. Delayed calls carry this object as their target, which is how disabling or
 * destroying it cancels them.
 */
#include "menus/modes/LevelSelect.h"

#include <cstdlib>

#include "core/data/DataKeys.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/scenes/ChangeScene.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "menus/garage/Garage.h"
#include "menus/modes/LevelSelectRewardTypes.h"
#include "menus/modes/UnlockAllItems_Cars.h"
#include "menus/modes/UnlockAllItems_CarsAndLevels.h"
#include "menus/modes/UnlockAllItems_Levels.h"

void LevelSelect::Reflect(engine::TypeInfo& t) {
  t.Field("levelReward", &LevelSelect::levelReward)
      .Field("maker", &LevelSelect::maker)
      .Field("Task1Text", &LevelSelect::Task1Text)
      .Field("Task2Text", &LevelSelect::Task2Text)
      .Field("Task3Text", &LevelSelect::Task3Text)
      .Field("mapPanel", &LevelSelect::mapPanel)
      .Field("wetherSprites", &LevelSelect::wetherSprites)
      .Field("wetherImage", &LevelSelect::wetherImage)
      .Field("star_Main", &LevelSelect::star_Main)
      .Field("star_Task1", &LevelSelect::star_Task1)
      .Field("star_Task2", &LevelSelect::star_Task2)
      .Field("destStar", &LevelSelect::destStar)
      .Field("nowStar", &LevelSelect::nowStar)
      .Field("LockFreemodeImage", &LevelSelect::LockFreemodeImage)
      .Field("pageElementCount", &LevelSelect::pageElementCount)
      .Field("normalGroupParent", &LevelSelect::normalGroupParent)
      .Field("tempGroupParent", &LevelSelect::tempGroupParent)
      .Field("levelGroups", &LevelSelect::levelGroups)
      .Field("pageSelect", &LevelSelect::pageSelect)
      .Field("totalStarPropertys", &LevelSelect::totalStarPropertys)
      .Field("unlockAllCars", &LevelSelect::unlockAllCars)
      .Field("unlockAllCarsAndLevels", &LevelSelect::unlockAllCarsAndLevels)
      .Field("unlockAllLevels", &LevelSelect::unlockAllLevels)
      .Field("disactiveFarPage", &LevelSelect::disactiveFarPage)
      .Field("changeFarPageParent", &LevelSelect::changeFarPageParent)
      .Field("normalMaxOffsetCount", &LevelSelect::normalMaxOffsetCount);
  // The casts pick one overload where a name has two: the notification form for the three names
  // observed in Start, and the index form for FreshSelectGroup.
  t.Method("InitLevels", static_cast<void (LevelSelect::*)(const NotificationCenter::Notification&)>(
                             &LevelSelect::InitLevels))
      .Method("VehicleUnlockFreshSelectGroup",
              static_cast<void (LevelSelect::*)(const NotificationCenter::Notification&)>(
                  &LevelSelect::VehicleUnlockFreshSelectGroup))
      .Method("FreshTaskText", static_cast<void (LevelSelect::*)(const NotificationCenter::Notification&)>(
                                   &LevelSelect::FreshTaskText))
      .Method("FreshSelectGroup", static_cast<void (LevelSelect::*)(int)>(&LevelSelect::FreshSelectGroup))
      .Method("Back", &LevelSelect::Back)
      .Method("OnPlay", &LevelSelect::OnPlay)
      .Method("OnCloseTaskPanel", &LevelSelect::OnCloseTaskPanel)
      .Method("OnShowTipIconClick", &LevelSelect::OnShowTipIconClick)
      .Method("OnHideTipIconClick", &LevelSelect::OnHideTipIconClick)
      .Method("FreshMapPosition", &LevelSelect::FreshMapPosition)
      .Method("FreshMapPositionOver", &LevelSelect::FreshMapPositionOver)
      .Method("FreshStarNumber", &LevelSelect::FreshStarNumber);
}

// ---- the level list ---------------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<LevelDataData>>& LevelSelect::GetForkLiftLevelDatas(bool forceFresh) {
  // An empty cache counts as not built, so a call that found no mode or no levels tries again next
  // time even without forceFresh.
  if (forceFresh) _forkliftLevelDatas.clear();
  if (_forkliftLevelDatas.empty()) {
    auto mode = ModeInfo::GetSington()->GetModeData(ModeDataDataKeys::Mode_ForkliftLevel);
    if (!mode) return _forkliftLevelDatas;
    // The closing underscore keeps out modes whose name merely begins the same: "Abc_" matches
    // "Abc_Level1" but not "Abcd_Level1".
    const std::string prefix = mode->modeName() + "_";
    for (const auto& level : Main::Sington()->cacheLevelDatas()) {
      // Searching backwards from position 0 can match only at the start of the key, which makes
      // this a plain prefix test.
      if (!level || level->Key.rfind(prefix, 0) != 0) continue;
      LevelSelectRewardTypes::CheckRewardItems(level);
      _forkliftLevelDatas.push_back(level);
    }
  }
  return _forkliftLevelDatas;
}

int LevelSelect::GetTotalStarCount(const std::vector<std::shared_ptr<LevelDataData>>& levels) {
  int total = 0;
  for (const auto& level : levels)
    if (level) total += level->nowStars();
  return total;
}

// ---- life cycle ---------------------------------------------------------------------------------------------------

void LevelSelect::Start() {
  auto* bus = NotificationCenter::DefaultCenter();
  // Observers are registered by method name, so these strings have to match the names given in
  // Reflect.
  bus->AddObserver(this, "InitLevels");
  bus->AddObserver(this, "VehicleUnlockFreshSelectGroup");
  bus->AddObserver(this, "FreshTaskText");
  if (pageSelect) {
    engine::Ref<LevelSelect> self(this);
    // The returned id is kept because OnDestroy needs it to remove the listener again.
    pageListener_ = pageSelect->pageChangeEvent.AddListener([self] {
      if (LevelSelect* s = self.Get()) s->VehicleUnlockFreshSelectGroup();
    });
  }
}

void LevelSelect::OnEnable() { InitLevels(); }

// The delayed page fills and the reward start belong to one showing.
void LevelSelect::OnDisable() { engine::Tween::Kill(this); }

void LevelSelect::OnDestroy() {
  engine::Tween::Kill(this);
  if (pageSelect) pageSelect->pageChangeEvent.RemoveListener(pageListener_);
  // The holder of far pages is outside the panel's hierarchy: it goes with the panel.
  if (tempGroupParent && !tempGroupParent->parent()) engine::Destroy(tempGroupParent->gameObject());
}

void LevelSelect::Update() {
  const bool moving = pageSelect && (pageSelect->inMoving() || pageSelect->draging);
  // While the pages move or are dragged, one more neighbour on each side stays visible, so that a
  // page coming into view is already in place. With a normal offset of 1 and page 3 current, pages
  // 2 to 4 stay at rest and pages 1 to 5 while moving.
  maxOffset = normalMaxOffsetCount + (moving ? 1 : 0);
  if (!changeFarPageParent || !pageSelect) return;
  const int now = pageSelect->nowPage();
  for (int i = 0; i < static_cast<int>(levelGroups.size()); ++i)
    CheckAndSetParent(levelGroups[static_cast<size_t>(i)].Get(),
                      std::abs(i - now) > maxOffset ? tempGroupParent.Get() : normalGroupParent.Get());
}

void LevelSelect::CheckAndSetParent(LevelIconGroup* group, engine::RectTransform* parent) {
  if (!group || !parent || !group->Rect()) return;
  // The parent is compared first because this runs for each page on every Update; a page changes
  // parent only when it crosses the limit.
  if (group->Rect()->parent() != parent) group->Rect()->SetParent(parent, false);
}

// ---- pages ----------------------------------------------------------------------------------------------------------

void LevelSelect::InitLevels() {
  // Detaches the holder on the first pass; later passes find it without a parent and leave it.
  // OnDestroy has to remove it for that same reason.
  if (tempGroupParent && tempGroupParent->parent()) tempGroupParent->SetParent(nullptr, false);
  levelDatas = GetForkLiftLevelDatas(true);
  for (const auto& level : levelDatas) LevelSelectRewardTypes::CheckRewardItems(level);
  // Three stars per level make up the full value, so 40 levels give 120. It is set before the
  // fill, which is measured against it.
  PropertyDisplayer::SetFullValue(totalStarPropertys, static_cast<float>(3 * levelDatas.size()));
  PropertyDisplayer::Fill(totalStarPropertys, static_cast<float>(GetTotalStarCount(levelDatas)));
  Garage* garage = Garage::garage.Get();
  const std::vector<std::shared_ptr<CarData>> cars = garage ? garage->cars : std::vector<std::shared_ptr<CarData>>{};
  // Levels are shared out evenly by whole-number division: 40 levels and 8 vehicles give 5 per
  // page. Without vehicles the count is 0, which also avoids a division by zero.
  pageElementCount = cars.empty() ? 0 : static_cast<int>(levelDatas.size() / cars.size());
  // Pages are made only while there are none, so a later InitLevels refills the same ones.
  if (levelGroups.empty() && maker && !cars.empty())
    for (LevelIconGroup* group : maker->MakeList<LevelIconGroup>(static_cast<int>(cars.size())))
      levelGroups.emplace_back(group);
  // The selector counts the pages there are: a rounded-up count would add an empty page past the last vehicle.
  if (pageSelect) pageSelect->SetMaxPage(static_cast<int>(levelGroups.size()));
  // Drops delayed calls of an earlier run before new ones are scheduled; without it, a second
  // InitLevels within the same showing would fill pages twice and start the reward check twice.
  engine::Tween::Kill(this);
  const int nowCar = garage ? garage->nowCar : 0;
  for (int i = 0; i < static_cast<int>(levelGroups.size()); ++i) {
    // With vehicle 2 current, page 2 fills now, pages 1 and 3 after 0.5 s, and pages 0 and 4 after
    // 1 s.
    const float delay = static_cast<float>(std::abs(i - nowCar)) * 0.5f;
    // A page with a waiting reward is not delayed, so its buttons are filled before the reward
    // check scheduled below runs after 0.5 s.
    if (delay == 0.0f || LevelSelectRewardTypes::CheckWaitForReward(PageLevels(i))) {
      FillPage(i);
    } else {
      engine::Ref<LevelSelect> self(this);
      engine::Tween::DelayedCall(delay, [self, i] {
        if (LevelSelect* s = self.Get()) s->FillPage(i);
      }, false)->SetTarget(this);
    }
  }
  // Selects after the immediate fills, so the current page's flag can be placed on finished
  // buttons; delayed pages set their own state at the end of FillPage.
  FreshSelectGroup(nowCar);
  if (LevelSelectRewardTypes* reward = levelReward.Get()) {
    // The back reference has to be set before the delayed check runs.
    reward->levelSelect = this;
    engine::Ref<LevelSelectRewardTypes> target(reward);
    engine::Tween::DelayedCall(0.5f, [target] {
      if (LevelSelectRewardTypes* r = target.Get()) r->DetectLevelFinishReward();
    }, false)->SetTarget(this);
  }
  // The three offers are optional and get their data last, when the level list and the pages are
  // ready.
  if (UnlockAllItems_Cars* offer = unlockAllCars.Get()) offer->SetGarage(garage);
  if (UnlockAllItems_CarsAndLevels* offer = unlockAllCarsAndLevels.Get()) {
    offer->levelSelect = this;
    offer->SetGarage(garage);
  }
  if (UnlockAllItems_Levels* offer = unlockAllLevels.Get()) {
    offer->levelSelect = this;
    offer->SetDatas(levelDatas);
  }
}

std::vector<std::shared_ptr<LevelDataData>> LevelSelect::PageLevels(int index) const {
  std::vector<std::shared_ptr<LevelDataData>> out;
  // With 5 levels per page, page 2 covers indexes 10 to 14. The loop also stops at the end of the
  // list, so a page beyond it comes back short or empty.
  const size_t from = static_cast<size_t>(index) * static_cast<size_t>(pageElementCount);
  for (size_t n = from; n < from + static_cast<size_t>(pageElementCount) && n < levelDatas.size(); ++n)
    out.push_back(levelDatas[n]);
  return out;
}

void LevelSelect::FillPage(int index) {
  if (index < 0 || index >= static_cast<int>(levelGroups.size())) return;
  LevelIconGroup* group = levelGroups[static_cast<size_t>(index)].Get();
  Garage* garage = Garage::garage.Get();
  // The garage is read again here because a delayed fill runs later than the InitLevels that
  // scheduled it, and its vehicle list may have changed since.
  if (!group || !garage || index >= static_cast<int>(garage->cars.size())) return;
  // SetData comes first, since both refresh calls work on what it stored.
  group->SetData(garage->cars[static_cast<size_t>(index)], PageLevels(index));
  group->FreshVehicleInfo();
  group->FreshLevel();
  // A page filled after the selection places its flag now.
  if (pageSelect) group->ToggleSelect(index == pageSelect->nowPage());
}

void LevelSelect::FreshSelectGroup(int index) {
  if (!pageSelect) return;
  // The selector may clamp the index, so the page is read back from it; pages and garage then
  // follow the clamped value, not the one asked for.
  pageSelect->SetAndClampNowPageIndex(index);
  const int page = pageSelect->nowPage();
  for (int i = 0; i < static_cast<int>(levelGroups.size()); ++i)
    if (levelGroups[static_cast<size_t>(i)]) levelGroups[static_cast<size_t>(i)]->ToggleSelect(i == page);
  // Passing the page on as a vehicle index works because page i is filled with the garage's
  // vehicle i.
  if (Garage* garage = Garage::garage.Get()) garage->ChangeCarByLevelSelect(page);
}

void LevelSelect::FreshSelectGroup(LevelIconGroup* group) {
  // Turns the page object into its index and hands over to the index form. A group that is not in
  // the list changes nothing.
  for (int i = 0; i < static_cast<int>(levelGroups.size()); ++i)
    if (levelGroups[static_cast<size_t>(i)].Get() == group) {
      FreshSelectGroup(i);
      return;
    }
}

void LevelSelect::SetTargetPage(LevelIcon* icon) {
  if (!icon || !icon->data || !pageSelect) return;
  int position = -1;
  // The match goes by key, so it does not depend on the icon holding the very same record object
  // as this list.
  for (int n = 0; n < static_cast<int>(levelDatas.size()); ++n)
    if (levelDatas[static_cast<size_t>(n)] && levelDatas[static_cast<size_t>(n)]->Key == icon->data->Key) {
      position = n;
      break;
    }
  // With 5 levels per page, position 12 gives page 2. An unknown level or an empty page size leads
  // to page 0. Only the selector is set here; the garage and the pages' selected look are not
  // touched directly.
  const int page = pageElementCount == 0 || position < 0 ? 0 : position / pageElementCount;
  pageSelect->SetAndClampNowPageIndex(page);
}

void LevelSelect::VehicleUnlockFreshSelectGroup() {
  if (!pageSelect) return;
  const int page = pageSelect->nowPage();
  if (page < 0 || page >= static_cast<int>(levelGroups.size()) || !levelGroups[static_cast<size_t>(page)]) return;
  const auto& car = levelGroups[static_cast<size_t>(page)]->carData;
  // Runs on each page change and on the notification of the same name. A page whose vehicle is
  // still locked can be looked at without becoming the garage's vehicle.
  if (car && car->isunlock()) FreshSelectGroup(page);
}

// ---- task panel and map strip -------------------------------------------------------------------------------------

void LevelSelect::FreshTaskText() {
  auto user = Main::Sington()->GetUserData();
  auto level = user ? Main::Sington()->GetNowLevelData(user->nowlevel()) : nullptr;
  if (!level || !wetherImage) return;
  // Weather 0 is a random one: it has no picture, and the view stays.
  const int index = level->weather() - 1;
  if (index < 0 || index >= static_cast<int>(wetherSprites.size())) return;
  wetherImage->sprite = wetherSprites[static_cast<size_t>(index)];
}

void LevelSelect::FreshMapPosition() {
  auto user = Main::Sington()->GetUserData();
  if (!user || !maker || !mapPanel) return;
  const int n = user->nowlevel();
  // Level numbers start at 1 and the list at 0, so level 1 is entry 0; a number outside the list
  // leaves the map where it is.
  if (n < 1 || n > static_cast<int>(maker->list.size()) || !maker->list[static_cast<size_t>(n - 1)]) return;
  auto* target = maker->list[static_cast<size_t>(n - 1)]->GetComponent<engine::RectTransform>();
  if (!target) return;
  // The map moves opposite to the entry's offset, which brings that entry to the panel's origin:
  // an entry at (300, -120) sends the panel to (-300, 120).
  const engine::Vector2 end(-target->anchoredPosition().x, -target->anchoredPosition().y);
  engine::Ref<engine::RectTransform> panel(mapPanel);
  engine::Ref<LevelSelect> self(this);
  // The move takes 1.5 s, during which panel or screen may go away, so each callback checks its
  // Ref before use.
  engine::Tween::To<engine::Vector2>(
      mapPanel.Get(), [panel] { return panel ? panel->anchoredPosition() : engine::Vector2{}; },
      [panel](engine::Vector2 v) {
        if (panel) panel->SetAnchoredPosition(v);
      },
      end, 1.5f)
      ->OnComplete([self] {
        if (LevelSelect* s = self.Get()) s->FreshMapPositionOver();
      });
}

void LevelSelect::Back() { ChangeScene::StartChange("Cover", 2.0f); }
