/*
 * Turns a target garage view into widget changes: one pass over the configured entries sorts
 * buttons into chosen and unchosen and tween ids into show and hide, and the four lists are
 * applied after the pass. The lookup and the joining helper read only the list passed in and share
 * no state.
 */
#include "menus/garage/CustomTypeConfig.h"

#include "ui/widget/UITween.h"

void CustomTypeConfig::Reflect(engine::TypeInfo& t) {
  t.Field("customType", &CustomTypeConfig::customType)
      .Field("customButton", &CustomTypeConfig::customButton)
      .Field("withoutTween", &CustomTypeConfig::withoutTween)
      .Field("ignorePreState", &CustomTypeConfig::ignorePreState)
      .Field("customPanelTweenId", &CustomTypeConfig::customPanelTweenId)
      .Field("customButtonTweenId", &CustomTypeConfig::customButtonTweenId)
      .Field("changeDataSoundEffect", &CustomTypeConfig::changeDataSoundEffect)
      .Field("refreshDataMessage", &CustomTypeConfig::refreshDataMessage)
      .Field("refreshTempDataMessage", &CustomTypeConfig::refreshTempDataMessage);
}

void CustomTypeConfig::ChangeToState(const std::vector<CustomTypeConfig>& customTypes, GarageState target) {
  bool withoutTween = false, ignorePreState = false;
  std::vector<engine::Ref<ThreeStateButton>> chosen, unchosen;
  std::vector<std::string> show, hide;
  for (const CustomTypeConfig& c : customTypes) {
    const bool flag = c.customType == target;
    if (flag) {  // the last match wins
      withoutTween = c.withoutTween;
      ignorePreState = c.ignorePreState;
    }
    if (c.customButton) AddToList(chosen, unchosen, flag, c.customButton);
    if (!c.customPanelTweenId.empty()) AddToList(show, hide, flag, c.customPanelTweenId);
    // The button tween runs opposite to the panel tween. With entries for PaintCustom and
    // WheelCustom and PaintCustom as target, the paint panel and the wheel button go to show and
    // the wheel panel goes to hide. The target's own button tween lands in neither list.
    if (!flag && !c.customButtonTweenId.empty()) show.push_back(c.customButtonTweenId);
  }
  ThreeStateButton::SetChoosed(chosen, true);
  ThreeStateButton::SetChoosed(unchosen, false);
  // Both flags stay false when no entry matches the target.
  if (withoutTween) {
    UITween::SetTweenTarget(show);
    UITween::SetTweenHide(hide);
  } else {
    UITween::ShowTween(show, ignorePreState);
    UITween::HideTween(hide, ignorePreState);
  }
}

const CustomTypeConfig* CustomTypeConfig::GetCustomConfig(const std::vector<CustomTypeConfig>& customTypes,
                                                          GarageState target) {
  // The pointer aims into the caller's vector, so it holds only until that vector changes.
  for (const CustomTypeConfig& c : customTypes)
    if (c.customType == target) return &c;
  return nullptr;
}

std::string CustomTypeConfig::GetString(const std::vector<std::string>& list) {
  std::string out;
  // A comma follows the last item too: a and b give "a,b,".
  for (const std::string& s : list) out += s + ",";
  return out;
}
