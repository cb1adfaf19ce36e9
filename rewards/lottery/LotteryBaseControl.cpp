/*
 * Prepares the prizes, draws a target and keeps the state of a spin. Loading records builds the
 * cells, checks availability and turns the weights into ranges; starting a spin repeats the check,
 * chooses an index and hands over to the movement of the derived form. Cells, records and ranges
 * share one index, and a cell holds the same record object as the list, so a weight changed
 * through the cell reaches the draw. While a spin runs, the frame update follows the pointer,
 * until the form calls Finish.
 */
#include "rewards/lottery/LotteryBaseControl.h"

#include "core/data/DataKeys.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Random.h"
#include "hud/panels/SoundSetting.h"
#include "services/ads/SDKManager.h"

void LotteryBaseControl::LotteryEvents::Reflect(engine::TypeInfo& t) {
  t.Field("startEvent", &LotteryEvents::startEvent);
  t.Field("knotAuduioSource", &LotteryEvents::knotAuduioSource);
  t.Field("knotClips", &LotteryEvents::knotClips);
  t.Field("knotItemEvent", &LotteryEvents::knotItemEvent);
  t.Field("rewardItemEvent", &LotteryEvents::rewardItemEvent);
}

void LotteryBaseControl::LotteryEvents::InvokeKnotEvent(LotteryBaseElement* evt) {
  // Sound is optional: without a source or clips the event is still raised.
  if (knotAuduioSource && !knotClips.empty()) {
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(knotClips.size())));
    knotAuduioSource->PlayOneShot(knotClips[pick]);
  }
  knotItemEvent.Invoke(evt);
}

void LotteryBaseControl::Reflect(engine::TypeInfo& t) {
  t.Field("callbackEvents", &LotteryBaseControl::callbackEvents);
  t.Field("ignoreTimeScale", &LotteryBaseControl::ignoreTimeScale);
  t.Field("itemsParent", &LotteryBaseControl::itemsParent);
  t.Field("itemPrefab", &LotteryBaseControl::itemPrefab);
  t.Field("items", &LotteryBaseControl::items);
  t.Field("firstLotteryPrefsKey", &LotteryBaseControl::firstLotteryPrefsKey);
  t.Field("firstLotteryElementIndex", &LotteryBaseControl::firstLotteryElementIndex);
  t.Field("duration", &LotteryBaseControl::duration);
  t.Field("tweenType", &LotteryBaseControl::tweenType);
  t.Field("tweenAnimationCurve", &LotteryBaseControl::tweenAnimationCurve);
  // Both names are overloaded, so the casts select the versions without parameters.
  t.Method("StartAction", static_cast<void (LotteryBaseControl::*)()>(&LotteryBaseControl::StartAction));
  t.Method("CheckAvailable", static_cast<void (LotteryBaseControl::*)()>(&LotteryBaseControl::CheckAvailable));
}

void LotteryBaseControl::Start() {
  // The knot clicks keep playing over a paused garage.
  if (callbackEvents.knotAuduioSource) SoundSetting::AdditionSoundAudio(callbackEvents.knotAuduioSource.Get(), false);
}

void LotteryBaseControl::Update() {
  if (!_inAction) return;
  LotteryBaseElement* now = GetCurrentPointElement();
  currentElement = engine::Ref<LotteryBaseElement>(now);
  if (now == preElement.Get()) return;
  // The first cell ever pointed at is only remembered and makes no knot. When the pointer leaves
  // all cells, listeners receive null.
  if (preElement) callbackEvents.InvokeKnotEvent(now);
  preElement = currentElement;
}

void LotteryBaseControl::SetDatas(const LotteryBaseElement::ViewData::List& datas) {
  viewDatas = datas;
  // Cells must exist before the check, which goes through them to reach the records, and the
  // layout needs the final number of cells.
  LotteryBaseElement::CreateViews(items, itemsParent.Get(), itemPrefab.Get(), viewDatas);
  CheckAvailable();
  ApplyLayout();
}

bool LotteryBaseControl::CheckAvailable(LotteryBaseElement::ViewData& data, bool& changeToBackupItem) {
  const auto& item = data.unLockItem;
  bool available = item && Main::CheckUnlockItemsAvailable(item);
  // An advert removal prize counts only while interstitials are switched on. Without a running
  // SDKManager the stored preference decides, and a missing preference means on.
  if (available && item->itemType() && item->itemType()->Key == engine::EnumName(ItemTypeDataKeys::RemoveAd)) {
    SDKManager* ads = SDKManager::UnSafeInstance();
    available = ads ? ads->isAdsInterstitialOpen : engine::Preferences::GetInt("IsInterstitialOpen", 1) != 0;
  }
  if (available) return true;
  // An unavailable item is swapped for its backup and the check runs again. It ends after one
  // swap, since the second call finds the backup key already in place and returns false. The out
  // flag stays true even if the backup is unavailable too, so the cell is redrawn with what the
  // record now holds.
  if (!data.CheckUseBackupUnlockItem()) return false;
  changeToBackupItem = true;
  return CheckAvailable(data, changeToBackupItem);
}

bool LotteryBaseControl::CheckAvailable(LotteryBaseElement* item) {
  if (!item) return false;
  bool changed = false;
  const bool available = CheckAvailable(*item->data, changed);
  if (changed) item->FreshItem();
  return available;
}

void LotteryBaseControl::CheckAvailable() {
  for (int i = 0; i < Count(); ++i)
    if (LotteryBaseElement* cell = items[static_cast<size_t>(i)].Get()) cell->SetAvailable(CheckAvailable(cell));
  // Has to follow the loop, because SetAvailable sets the weight of an unavailable prize to zero
  // and the ranges are built from those weights.
  FreshProbabilityList();
}

void LotteryBaseControl::FreshProbabilityList() {
  actionRateList.clear();
  float sum = 0;
  for (const auto& d : viewDatas) {
    // An empty record still takes a place with no share, which keeps range and cell indices equal.
    // Weights 1, 0 and 3 give the ranges 0 to 1, 1 to 1 and 1 to 4, and after division by 4 they
    // are 0 to 0.25, 0.25 to 0.25 and 0.25 to 1.
    const float w = d ? d->probability : 0;
    actionRateList.push_back({sum, sum + w, w});
    sum += w;
  }
  // No weight at all: empty ranges that nothing falls into.
  if (sum <= 0) {
    for (auto& range : actionRateList) range = {0, 0, 0};
    return;
  }
  for (auto& range : actionRateList) range = range / sum;
}

int LotteryBaseControl::GetRandomActionListIndex() {
  const float r = engine::Random::Range(0.0f, 1.0f);
  int lastWithWeight = -1;
  for (size_t i = 0; i < actionRateList.size(); ++i) {
    const engine::Vector3& range = actionRateList[i];
    // Prizes without a share are skipped, so they can't become the fallback below either. The
    // upper bound is exclusive: with shares of 0.25, 0 and 0.75, a draw of exactly 0.25 gives
    // index 2. With no shares at all the result is -1.
    if (range.z <= 0) continue;
    if (range.x <= r && r < range.y) return static_cast<int>(i);
    lastWithWeight = static_cast<int>(i);
  }
  // r = 1 (or a rounding gap at the top): the last prize that can be won.
  return lastWithWeight;
}

LotteryBaseElement* LotteryBaseControl::GetCurrentPointElement() {
  const int index = GetCurrentPointElementIndex();
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  return items[static_cast<size_t>(index)].Get();
}

// A preference that was never stored counts as a first lottery.
bool LotteryBaseControl::firstLottery() const { return engine::Preferences::GetInt(firstLotteryPrefsKey, 1) == 1; }

void LotteryBaseControl::firstLottery(bool value) { engine::Preferences::SetInt(firstLotteryPrefsKey, value ? 1 : 0); }

// The value -1 asks for a draw; another index is taken as the target unchecked.
void LotteryBaseControl::StartAction(int forceRewardIndex) {
  if (_inAction) {
    engine::Log::Error("Please Wait for finish Action before start new action", name());
    return;
  }
  // Stock may have changed since the records were loaded, so the weights are brought up to date
  // before the draw.
  CheckAvailable();
  int target = forceRewardIndex;
  if (forceRewardIndex == -1) {
    LotteryBaseElement* forced = firstLotteryElementIndex >= 0 && firstLotteryElementIndex < Count()
                                     ? items[static_cast<size_t>(firstLotteryElementIndex)].Get()
                                     : nullptr;
    // The first-time mark is cleared only when the forced prize is really used. If that prize is
    // unavailable, this spin draws normally and the mark remains for a later one.
    if (firstLottery() && forced && CheckAvailable(forced)) {
      target = firstLotteryElementIndex;
      firstLottery(false);
    } else {
      target = GetRandomActionListIndex();
      if (target < 0) {
        engine::Log::Warning("No lottery prize available", name());
        return;
      }
    }
  }
  // Must be set before the movement starts, as the forms work out their end position from it.
  targetElementIndex = target;
  engine::Log::Info("Lottery spin: target " + std::to_string(targetElementIndex));
  ExcuteAction();
}

void LotteryBaseControl::ExcuteAction() {
  // Set before the event, so a listener that tries to start another spin is turned away.
  _inAction = true;
  callbackEvents.startEvent.Invoke();
}

void LotteryBaseControl::Finish() {
  // Cleared before the event, so a listener may start the next spin from within it. The cell
  // reported is the one under the pointer, not the one at the target index.
  _inAction = false;
  callbackEvents.rewardItemEvent.Invoke(GetCurrentPointElement());
}

void LotteryBaseControl::SetEase(const engine::TweenPtr& tweener) {
  if (!tweener) return;
  // Unset stands for the authored curve; other values name a built-in ease.
  if (tweenType == engine::Ease::Unset)
    tweener->SetEase(tweenAnimationCurve);
  else
    tweener->SetEase(tweenType);
}

int LotteryBaseControl::NearestItem(const engine::Transform* target) const {
  if (!target) return -1;
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < Count(); ++i) {
    const LotteryBaseElement* cell = items[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    // Squared distances rank the cells just as true distances would, without a square root.
    const float d = (cell->transform()->position() - target->position()).SqrMagnitude();
    if (best == -1 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
