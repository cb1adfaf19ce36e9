#pragma once
// The play scene's HUD facade: the level controller and the vehicles drive the interface through it. It routes
// every panel request to the display of the mode current at the moment of the call (the first row of its table made
// for that mode), and owns the central info line, the mission bar, the clock text and the forklift video tip.
//
// The HUD builds below the level rules: it reaches the level controller only through `levelLink`, which the
// controller fills when it is created and empties when it goes. Unlinked, the level reads as not running.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataKeys.h"
#include "core/data/ForkLiftCareerData.h"
#include "core/data/LevelDataData.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/MissionInfoUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"
#include "ui/widget/UITween.h"

class CarParkUICtrl : public engine::Behaviour {
  ENGINE_TYPE(CarParkUICtrl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // What the HUD reads of the running level controller, and its methods by name.
  struct LevelLink {
    std::function<int()> gameState;  // CarParkGameRule::GameState as a number: 1 running
    std::function<int()> failState;  // 0 time-out, 1 crashed
    std::function<float()> time;     // seconds left
    std::function<int()> completeMissionNumber;
    std::function<int()> currentCareerWave;
    std::function<int()> currentCareerWaveItemCount;
    std::function<std::shared_ptr<ForkLiftCareerData>()> missionData;
    std::function<std::shared_ptr<LevelDataData>()> levelData;
    // The plane's forward speed and altitude, none while the scene has no plane.
    std::function<std::optional<engine::Vector2>()> flight;
    // The vehicle the player controls now, or none.
    std::function<engine::GameObject*()> playerVehicle;
    // Runs the controller's method of that name; false when it has none.
    std::function<bool(const std::string&)> call;
  };
  static inline LevelLink levelLink;
  static bool LevelRunning() { return levelLink.gameState && levelLink.gameState() == 1; }
  static float LevelTime() { return levelLink.time ? levelLink.time() : 0.0f; }
  static int LevelFailState() { return levelLink.failState ? levelLink.failState() : 1; }
  static int LevelTasks() { return levelLink.completeMissionNumber ? levelLink.completeMissionNumber() : 0; }
  static int LevelWave() { return levelLink.currentCareerWave ? levelLink.currentCareerWave() : 0; }
  static int LevelWaveItems() { return levelLink.currentCareerWaveItemCount ? levelLink.currentCareerWaveItemCount() : 0; }
  static std::shared_ptr<ForkLiftCareerData> LevelCareer() { return levelLink.missionData ? levelLink.missionData() : nullptr; }
  static engine::GameObject* LevelVehicle() { return levelLink.playerVehicle ? levelLink.playerVehicle() : nullptr; }
  static std::shared_ptr<LevelDataData> LevelRecord() { return levelLink.levelData ? levelLink.levelData() : nullptr; }
  // Runs a method of the level controller; an error naming it when there is no controller or no such method.
  static void LevelCall(const std::string& method);

  // One row of the mode-to-display table.
  struct ModeInGameUIConfig {
    ENGINE_RECORD(ModeInGameUIConfig)
    static void Reflect(engine::TypeInfo& t);
    ModeDataDataKeys modeType = ModeDataDataKeys::None;
    engine::Ref<ModeInGameUI> modeUI;
    bool operator==(const ModeInGameUIConfig&) const = default;
  };

  engine::Ref<MissionInfoUI> missionInfoUI;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Image> blackPanel;
  bool isShowFail = false;
  engine::Ref<engine::GameObject> levelTipText;  // carries a Text and the tip's UITween
  engine::Ref<engine::GameObject> TipButton;
  engine::Ref<ForkliftLevelMarkShow> markShow;
  engine::Ref<engine::GameObject> skipButton;
  engine::Ref<SavemePanel> savemePanel;
  std::vector<std::string> forkliftHideVideoViews{"FristCamera"};
  engine::Ref<UITween> forkliftVideoRoot;
  engine::Ref<ForkliftModeInGameUI> forkliftModeInGameUI;
  std::vector<ModeInGameUIConfig> modeInGameUIs;

  ModeDataDataKeys nowMode() const;
  // The display of the first row made for the mode; none when no row is (an error naming the mode).
  ModeInGameUI* GetModeUI(ModeDataDataKeys modeType) const;
  ModeInGameUI* GetNowModeUI() const { return GetModeUI(nowMode()); }
  ModeInGameUI* CurrentUI() const { return GetNowModeUI(); }

  void Start() override;
  void OpenPause();
  void ClosePause();
  void OpenFail();
  void CloseFail();
  void OpenWin();
  void CloseWin();
  void OpenPreview();
  void ClosePreview();
  void FreashCtrl();
  void ShowInfo(const std::string& info);
  void ShowMissionInfo(const std::string& info, bool issuccess);
  // "mm:ss", minutes not wrapped at 60; below zero reads as 00:00.
  static std::string GetTimeString(float mtime);
  void CheckShowForkliftVideo(const std::string& cameraView);
  // The HUD's buttons reach the level controller through this: its method of that name runs.
  void CallLevel(const std::string& method) { LevelCall(method); }

 private:
  // Logs "HUD <operation>: <display class>" and gives the display, or none.
  ModeInGameUI* Route(const char* operation);
};
