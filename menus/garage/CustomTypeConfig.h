#pragma once
// What each garage view switches: its button (chosen while the view is current), its panel's named tween (shown
// while current), the other views' button tweens (shown while another view is current), the sound of a new choice
// and the bus messages for an owned and a trial choice.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "menus/garage/GarageState.h"
#include "ui/widget/ThreeStateButton.h"

struct CustomTypeConfig {
  ENGINE_RECORD(CustomTypeConfig)
  static void Reflect(engine::TypeInfo& t);

  GarageState customType = GarageState::Overview;
  engine::Ref<ThreeStateButton> customButton;
  bool withoutTween = false;
  bool ignorePreState = false;
  std::string customPanelTweenId;
  std::string customButtonTweenId;
  std::string changeDataSoundEffect;
  std::string refreshDataMessage;
  std::string refreshTempDataMessage;

  bool operator==(const CustomTypeConfig&) const = default;

  static void ChangeToState(const std::vector<CustomTypeConfig>& customTypes, GarageState targetCustomType);
  // The first entry of the view; null when none.
  static const CustomTypeConfig* GetCustomConfig(const std::vector<CustomTypeConfig>& customTypes,
                                                 GarageState targetCustomType);
  template <class T>
  static void AddToList(std::vector<T>& showList, std::vector<T>& hideList, bool flag, const T& item) {
    (flag ? showList : hideList).push_back(item);
  }
  static std::string GetString(const std::vector<std::string>& list);
};
