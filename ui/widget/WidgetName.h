#pragma once
// The ids of the interface panels. The numbers are stored in registry rows, push requests and authored lists, so
// they never change; the gaps are ids no panel uses.
#include "engine/object/Enum.h"

enum class WidgetName {
  None = 0,
  TopBar = 1,
  ShopPanle = 2,
  SettingPanel = 3,
  DailyPanel = 4,
  LevelSelectPanel = 5,
  StuntPanel = 8,
  SubmitPanel = 9,
  HighScorePanel = 10,
  GeneraLeaderBoardPanel = 11,
  ModesSelectPanel = 12,
  DialogPanel = 13,
  AchievementPanel = 14,
  ScenePanel = 15,
  SpinPrizeWheelPanel = 16,
  OutletsPanel = 17,
  OutletsTipPanel = 18,
  PhotoPanel = 21,
  NewsPanel = 22,
  CompositeShops = 24,
  InfoContact = 25
};
ENGINE_ENUM(WidgetName, None, TopBar, ShopPanle, SettingPanel, DailyPanel, LevelSelectPanel, StuntPanel, SubmitPanel,
            HighScorePanel, GeneraLeaderBoardPanel, ModesSelectPanel, DialogPanel, AchievementPanel, ScenePanel,
            SpinPrizeWheelPanel, OutletsPanel, OutletsTipPanel, PhotoPanel, NewsPanel, CompositeShops, InfoContact)
