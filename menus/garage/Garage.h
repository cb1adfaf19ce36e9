#pragma once
// What the play scene tells the garage before it loads: the panel to open on arrival.
class Garage {
 public:
  // The widget ids the play scene names.
  static constexpr int LevelSelectPanel = 5;
  static inline bool initWidgets = false;
  static inline int initWidgetType = 0;
};
