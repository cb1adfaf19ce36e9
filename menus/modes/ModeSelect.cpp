/*
 * Keeps one card of modeList selected and stores its position in the preferences. Start hands
 * debugUnlock to the cards before InitSelect asks which are locked; InitSelect then chooses a
 * candidate and passes it to OnModeSelect, which updates the cards, the stored index and
 * currentModeButton. The static isFirstShowUp outlives the panel, so a second panel in the same
 * run no longer counts as the first.
 */
#include "menus/modes/ModeSelect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Preferences.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UITween.h"

namespace {
constexpr const char* kModelPanel = "ModelPanel";
}

void ModeSelect::Reflect(engine::TypeInfo& t) {
  t.Field("debugUnlock", &ModeSelect::debugUnlock)
      .Field("autoHideInStart", &ModeSelect::autoHideInStart)
      .Field("initWithLockMode", &ModeSelect::initWithLockMode)
      .Field("onlyFirstShowInitWithLockMode", &ModeSelect::onlyFirstShowInitWithLockMode)
      .Field("initWithLastMode", &ModeSelect::initWithLastMode)
      .Field("currentModeButton", &ModeSelect::currentModeButton)
      .Field("modeList", &ModeSelect::modeList);
  t.Method("OnModeSelect", static_cast<void (ModeSelect::*)(ModeSelectBaseButton*)>(&ModeSelect::OnModeSelect))
      .Method("OnPlayCurrentSeelctMode", &ModeSelect::OnPlayCurrentSeelctMode)
      .Method("TogglePanel", static_cast<void (ModeSelect::*)(bool)>(&ModeSelect::TogglePanel))
      .Method("RefreshModeData", &ModeSelect::RefreshModeData)
      .Method("GetModeList", &ModeSelect::GetModeList);
}

int ModeSelect::LastChooseModeIndex() { return engine::Preferences::GetInt(LastChooseModeIndexPrefKey, 0); }
void ModeSelect::LastChooseModeIndex(int value) { engine::Preferences::SetInt(LastChooseModeIndexPrefKey, value); }

void ModeSelect::Start() {
  for (const auto& button : modeList)
    if (button) button->debugUnlock = debugUnlock;
  if (autoHideInStart) TogglePanel(false, true);
  InitSelect();
}

// The fallback is the preset card, or the last card of the list if none is preset. The search for
// a locked card and the stored index are alternatives: when the search runs and finds nothing
// locked, the fallback stays and the index is not read.
void ModeSelect::InitSelect() {
  ModeSelectBaseButton* candidate = currentModeButton.Get();
  if (!candidate && !modeList.empty()) candidate = modeList.back().Get();
  // With onlyFirstShowInitWithLockMode set, the first panel of the run looks for a locked card and
  // later ones go on to the initWithLastMode check.
  if (initWithLockMode && (isFirstShowUp || !onlyFirstShowInitWithLockMode)) {
    for (const auto& button : modeList)
      if (button && !button->isUnlock()) {
        candidate = button.Get();
        break;
      }
  } else if (initWithLastMode) {
    // A stored index past a shortened list keeps the candidate above.
    const int index = LastChooseModeIndex();
    // With nothing stored the index reads as 0, which selects the first card.
    if (index >= 0 && index < static_cast<int>(modeList.size()) && modeList[static_cast<size_t>(index)])
      candidate = modeList[static_cast<size_t>(index)].Get();
  }
  isFirstShowUp = false;
  // Forced, because the candidate may already be currentModeButton; an unforced call would then
  // refresh its info only and leave the selection marks of the cards unset.
  OnModeSelect(candidate, true);
}

void ModeSelect::OnModeSelect(ModeSelectBaseButton* evt, bool forceFresh) {
  if (!evt) {
    engine::Log::Error("Null evt Error", gameObject()->name());
    return;
  }
  if (!forceFresh && evt == currentModeButton.Get()) {
    evt->FreshModeInfo();
    return;
  }
  // The other cards are deselected before evt is selected, so a mark object shared between cards
  // ends in the state the selected card wants. A card outside the list leaves the stored index
  // unchanged.
  for (size_t i = 0; i < modeList.size(); ++i) {
    if (modeList[i].Get() == evt)
      LastChooseModeIndex(static_cast<int>(i));
    else if (modeList[i])
      modeList[i]->FreshSelectState(false);
  }
  evt->FreshSelectState(true);
  currentModeButton = evt;
}

void ModeSelect::OnPlayCurrentSeelctMode() {
  if (ModeSelectBaseButton* button = currentModeButton.Get()) button->PlayMode();
}

void ModeSelect::TogglePanel(bool flag, bool init) {
  // The initial state is set without an analytics event, since the player has not opened or closed
  // anything.
  if (init) {
    if (flag)
      UITween::SetTweenTarget(kModelPanel);
    else
      UITween::SetTweenHide(kModelPanel);
    return;
  }
  if (flag) {
    AnalyticsEvent::LogItemShowEvent("Unlock Mode panel");
    UITween::ShowTween(kModelPanel, true);
  } else {
    AnalyticsEvent::LogEventName("Hide Unlock Mode panel");
    UITween::HideTween(kModelPanel, true);
  }
}

void ModeSelect::RefreshModeData() {
  for (const auto& button : modeList)
    if (button) button->RefreshModeData();
}

void ModeSelect::GetModeList() {
  modeList.clear();
  for (ModeSelectBaseButton* button : GetComponentsInChildren<ModeSelectBaseButton>(true)) modeList.emplace_back(button);
  // Cards at x 300, 100 and 200 end up as 100, 200, 300, and cards at the same x keep their child
  // order. The stored last index refers to this order, so rearranging the cards changes which one
  // it selects.
  std::stable_sort(modeList.begin(), modeList.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().x < b->transform()->position().x;
  });
}
