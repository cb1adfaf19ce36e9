#pragma once
// The level controller of the play scene: loads the current mode's level (layouts, career waves, or the authored
// level group), keeps the clock, ends the level by time-out, crash or win, pays the result and moves on. Reached
// through `single` while its scene lives.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataKeys.h"
#include "core/data/ForkLiftCareerData.h"
#include "core/data/LevelDataData.h"
#include "core/data/ModeDataData.h"
#include "core/hub/NotificationCenter.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/guide/MissionArrow.h"
#include "missions/tasks/InGameMission.h"
#include "hud/rewardfly/RewardAnimType.h"
#include "tools/utilities/SkySplines.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

class AdditionResultReward;

class CarParkGameRule : public engine::Behaviour, public VehicleLevel {
  ENGINE_TYPE(CarParkGameRule, engine::Behaviour)
 public:
  enum class GameState { starting = 0, running = 1, pause = 2, stop = 3 };
  ENGINE_NESTED_ENUM(GameState, starting, running, pause, stop)
  enum class FailState { TimeOut = 0, Crashed = 1 };
  ENGINE_NESTED_ENUM(FailState, TimeOut, Crashed)
  using GameStart = engine::Event<>;
  using GameEnd = engine::Event<>;

  static void Reflect(engine::TypeInfo& t);

  // The controller of the current play scene, set when it is created.
  static inline engine::Ref<CarParkGameRule> single;
  // Tells the garage which panel to open on arrival (the garage sits above the level rules and registers this).
  static inline std::function<void(int widget)> garageArrival;
  static constexpr int LevelSelectPanel = 5;
  // Raised by OnGameStart / OnGameEnd.
  static GameStart& OnGameStarted();
  static GameEnd& OnGameEnded();

  ModeDataDataKeys modeType() const;

  // Authored references.
  engine::Ref<SmoothFollow> followCamera;
  engine::Ref<EasyTrafficSystem> trafficSystem;
  engine::Ref<SkySplines> skySplines;
  engine::Ref<InGameMission> ingameMission;
  engine::Ref<MissionArrow> arrow;
  engine::Ref<CarParkUICtrl> uiCtrl;

  // Seconds left (counting up while `decreaseTime` is off).
  float time = 100;
  bool isFail = false;
  bool EditorLevel = false;
  bool arrowLookOther = false;
  bool decreaseTime = true;
  int nowMuiscIndex = 0;
  std::vector<std::string> MusicList;
  GameState gameState = GameState::running;
  FailState failState = FailState::Crashed;
  std::shared_ptr<LevelDataData> levelData;
  engine::Ref<EasyPrefabNode> levelInstantiateItem;
  std::vector<engine::Ref<ForkliftBox>> forkliftBoxItems;
  std::shared_ptr<ModeDataData> modeData;
  int levelTipTime = 8;
  float mode4AddTime = 30;
  engine::Vector2 guidePointRewardRange{10, 30};
  engine::Ref<EasyPrefabNode> missionRoot;
  int currentCareerWave = 0;
  int minSkipAnimationWave = 3;
  int currentCareerWaveItemCount = 0;
  std::vector<engine::Ref<ForkliftMissionNode>> missionNodes;
  std::shared_ptr<ForkLiftCareerData> missionData;
  std::vector<int> keepForkliftBoxItemLevels;
  std::array<float, 5> timeList{};
  int number = 0;
  bool hasClickNextLevel = false;
  std::vector<RewardAnimType> additionRewardAnimTypes;

  // ---- start and loading ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnGameStart();
  void OnGameEnd();
  void LoadCareerMission(bool initMission) { LoadCareerMission(initMission, true); }
  void LoadCareerMission(bool initMission, bool checkKeepForkliftItem);
  void SkipToFinishCareerMission();
  void ToggleSkipButton(bool flag);
  void showTip1();
  void showTip2();
  void showTip3();
  void ShowLevelTip();
  void OnTipButtonClick();
  void DelayHideTip();
  void PlayMusic();
  std::string PlayNextMuisc() override;
  ForkliftBox* TargetForkliftBox();
  // What the vehicles ask of the running level.
  engine::GameObject* GetTargetForkliftBox() override;
  bool IsOnForklift(engine::GameObject* box) override;
  SmoothFollow* LevelFollowCamera() override { return followCamera.Get(); }
  engine::Component* LevelHud() override { return uiCtrl.Get(); }
  std::vector<engine::Ref<engine::Transform>>* MainTargets() override;
  bool LevelRunning() override { return gameState == GameState::running; }
  // The nearest box still to deliver (or on the forks); prunes destroyed entries first; earliest wins a tie.
  static ForkliftBox* GetNearestItem(engine::Transform* from, std::vector<engine::Ref<ForkliftBox>>& items);
  void ChangeVehicle();
  void StorePosition() {}
  void OnResetPosition();
  void ChangeBackCameraAngle45();
  void ChangeBackCameraAngle0();
  void BlackPanelChangeOver();
  // Applies the level's weather preset to the city and points the rain at the play camera.
  void ApplyLevelWeather();
  // Opens the career level preview (a delayed call by name after the first wave loads).
  void OpenCareerPreview();

  // ---- clock, time-out, crash ----
  void mode6FreshTime();
  void showAskAD();
  void SavemeSuccess();
  void addGameTime();
  void ShowFail();
  void Mode4ShowFail();
  void CheckOnlyHouseAd(bool houseAdFirstAndNoChange);
  void CarDead() override;
  void DeadAndSetCameraFix();
  void ShowOutSideOver();
  void addMode6Time(bool isAdd, float addNumber, int id);

  // ---- completion, results, navigation ----
  void MissionComplete(const NotificationCenter::Notification& note);
  void GuidePointReward();
  void RewardMoney(int rewardValue);
  void ShowWinUI();
  void ShowWinUI_CraneMode();
  void ShowWinUI_forkliftCareer();
  void UpgardeLevelDate();
  // The two halves of `UpgardeLevelDate`: the results open the next level before they count their figures, and log
  // the opening after their own line, so a run's log reads "Result" before "Level unlocked".
  std::string OpenNextLevel();
  static void LogLevelUnlocked(const std::string& key);
  void OnNextLevel();
  void SetNextLevelUnlock();
  void ShowPause();
  void HidePause();
  void OnGarage();
  void OnMenu() { OnGarage(); }
  void OnLevelSelect();
  void OnReset();
  void OnModeSelect() {}

  // ---- guide arrow ----
  void ChangeToLookMain();
  void ChangeToLookOther();
  void FreashLookTarget();

  // ---- task hooks (the checkers report here; nothing is kept) ----
  void CompleteInGameMission(int) {}
  void FailInGameMission(int) {}

  // True from a level's win (per career wave) until the next wave or level starts: later time-outs, crashes and
  // completions are ignored. True between a time-out or crash and a second chance: completions are ignored.
  bool levelWon() const { return levelWon_; }
  bool failing() const { return failing_; }

 private:
  void PlaceLayout(const std::string& path, engine::Ref<EasyPrefabNode>& into);
  void StartAuthoredLevel();
  void CollectBoxes(engine::GameObject* under);
  void LogLevelStart();
  void StartTimeOut();
  void OpenResult();
  // The win panel's reward lines, reset for a new result; none when the panel has none.
  AdditionResultReward* PrepareResultReward();
  static void RequestInterstitial();

  bool levelWon_ = false;
  bool failing_ = false;
  bool crashed_ = false;
};
