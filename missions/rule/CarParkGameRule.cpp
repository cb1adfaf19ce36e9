/*
 * Runs one level of the play scene from creation to its end. Awake publishes the controller and
 * gives CarParkUICtrl its callbacks; Start reads the mode and level records, places the level,
 * then sets the clock and the delayed calls going. Update moves the clock and opens the time-out
 * path, CarDead opens the crash path, and both lead to ShowFail unless a second chance after a
 * time-out goes back through OnGameStart. The steps share gameState, time, isFail, failing_ and
 * crashed_. modeData has to be read before a level is placed, and levelData before the clock is
 * set.
 */
#include "missions/rule/CarParkGameRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/city/CityScene.h"
#include "core/city/SceneChanger.h"
#include "core/city/weatherFollow.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/TimeManager.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioManager.h"
#include "engine/sound/PlaylistController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "vehicles/air/AirCraftController.h"
#include "hud/ingame/ForkliftLevelMarkShow.h"
#include "hud/ingame/ForkliftModeInGameUI.h"
#include "hud/ingame/ModeInGameUI.h"
#include "hud/ingame/SavemePanel.h"
#include "hud/panels/SoundSetting.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/guide/MissionArrow.h"
#include "missions/nodes/SuccessNode.h"
#include "missions/rule/CarParkGameRuleSupport.h"
#include "missions/tasks/InGameMission.h"
#include "services/ads/SDKManager.h"
#include "tools/utilities/SkySplines.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UITweenList.h"
#include "vehicles/camera/CarBackCameraDeal.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"
#include "vehicles/traffic/EasyTrafficSystem.h"

// The strings given to Invoke, InvokeRepeating and AddObserver below match method names registered
// here, and levelLink.call also reaches methods by name. Renaming a method therefore means
// changing its entry and each string that uses it.
void CarParkGameRule::Reflect(engine::TypeInfo& t) {
  t.Field("followCamera", &CarParkGameRule::followCamera);
  t.Field("trafficSystem", &CarParkGameRule::trafficSystem);
  t.Field("skySplines", &CarParkGameRule::skySplines);
  t.Field("ingameMission", &CarParkGameRule::ingameMission);
  t.Field("arrow", &CarParkGameRule::arrow);
  t.Field("uiCtrl", &CarParkGameRule::uiCtrl);
  t.Field("time", &CarParkGameRule::time);
  t.Field("EditorLevel", &CarParkGameRule::EditorLevel);
  t.Field("decreaseTime", &CarParkGameRule::decreaseTime);
  t.Field("MusicList", &CarParkGameRule::MusicList);
  t.Field("levelTipTime", &CarParkGameRule::levelTipTime);
  t.Field("mode4AddTime", &CarParkGameRule::mode4AddTime);
  t.Field("guidePointRewardRange", &CarParkGameRule::guidePointRewardRange);
  t.Field("minSkipAnimationWave", &CarParkGameRule::minSkipAnimationWave);
  t.Field("keepForkliftBoxItemLevels", &CarParkGameRule::keepForkliftBoxItemLevels);
  t.Field("additionRewardAnimTypes", &CarParkGameRule::additionRewardAnimTypes);
  t.Method("MissionComplete", &CarParkGameRule::MissionComplete);
  t.Method("GuidePointReward", &CarParkGameRule::GuidePointReward);
  t.Method("showTip1", &CarParkGameRule::showTip1);
  t.Method("showTip2", &CarParkGameRule::showTip2);
  t.Method("showTip3", &CarParkGameRule::showTip3);
  t.Method("ShowLevelTip", &CarParkGameRule::ShowLevelTip);
  t.Method("OnTipButtonClick", &CarParkGameRule::OnTipButtonClick);
  t.Method("BlackPanelChangeOver", &CarParkGameRule::BlackPanelChangeOver);
  t.Method("DelayHideTip", &CarParkGameRule::DelayHideTip);
  t.Method("PlayMusic", &CarParkGameRule::PlayMusic);
  t.Method("FreashLookTarget", &CarParkGameRule::FreashLookTarget);
  t.Method("DeadAndSetCameraFix", &CarParkGameRule::DeadAndSetCameraFix);
  t.Method("ApplyLevelWeather", &CarParkGameRule::ApplyLevelWeather);
  t.Method("OpenCareerPreview", &CarParkGameRule::OpenCareerPreview);
  t.Method("SkipToFinishCareerMission", &CarParkGameRule::SkipToFinishCareerMission);
  t.Method("ChangeVehicle", &CarParkGameRule::ChangeVehicle);
  t.Method("StorePosition", &CarParkGameRule::StorePosition);
  t.Method("OnResetPosition", &CarParkGameRule::OnResetPosition);
  t.Method("OnNextLevel", &CarParkGameRule::OnNextLevel);
  t.Method("SetNextLevelUnlock", &CarParkGameRule::SetNextLevelUnlock);
  t.Method("ShowPause", &CarParkGameRule::ShowPause);
  t.Method("HidePause", &CarParkGameRule::HidePause);
  t.Method("OnGarage", &CarParkGameRule::OnGarage);
  t.Method("OnMenu", &CarParkGameRule::OnMenu);
  t.Method("OnLevelSelect", &CarParkGameRule::OnLevelSelect);
  t.Method("OnReset", &CarParkGameRule::OnReset);
  t.Method("OnModeSelect", &CarParkGameRule::OnModeSelect);
  t.Method("Mode4ShowFail", &CarParkGameRule::Mode4ShowFail);
}

// Built on the first call and shared by later controllers, so the event is not tied to one play
// scene.
CarParkGameRule::GameStart& CarParkGameRule::OnGameStarted() {
  static GameStart event;
  return event;
}

// The end event belongs to VehicleLevel, so code that knows just that interface can listen for the
// end of a level without depending on this class.
CarParkGameRule::GameEnd& CarParkGameRule::OnGameEnded() { return VehicleLevel::LevelEnded(); }

ModeDataDataKeys CarParkGameRule::modeType() const { return ModeInfo::GetSington()->nowModeType(); }

// ---- creation and start ---------------------------------------------------------------------------------------------

void CarParkGameRule::Awake() {
  single = engine::Ref<CarParkGameRule>(this);
  // From creation, so the vehicles that start beside it find it.
  VehicleLevel::Register(this, this);
  // The callbacks that read the controller capture this Ref instead of `this` and test it on every
  // call. Once the controller is gone they answer with a stopped game, zero time and no records.
  engine::Ref<CarParkGameRule> self(this);
  CarParkUICtrl::LevelLink link;
  link.gameState = [self] { return self ? static_cast<int>(self->gameState) : static_cast<int>(GameState::stop); };
  // The fallback 1 is FailState::Crashed, the value the field also starts with.
  link.failState = [self] { return self ? static_cast<int>(self->failState) : 1; };
  link.time = [self] { return self ? self->time : 0.0f; };
  link.completeMissionNumber = [self] {
    return self && self->ingameMission ? self->ingameMission->completeMissionNumber : 0;
  };
  link.currentCareerWave = [self] { return self ? self->currentCareerWave : 0; };
  link.currentCareerWaveItemCount = [self] { return self ? self->currentCareerWaveItemCount : 0; };
  link.missionData = [self] { return self ? self->missionData : nullptr; };
  link.levelData = [self] { return self ? self->levelData : nullptr; };
  // The plane is looked up again on each call, so one that appears or goes during the level is
  // noticed. Without a plane the result is empty, which the HUD can tell apart from a plane at
  // zero speed.
  link.flight = []() -> std::optional<engine::Vector2> {
    auto* plane = engine::FindObjectOfType<AirCraftController>();
    if (!plane) return std::nullopt;
    return engine::Vector2{plane->ForwardSpeed, plane->Altitude};
  };
  link.playerVehicle = []() -> engine::GameObject* {
    UserVehicles* vehicles = UserVehicles::unSafeSington();
    return vehicles ? vehicles->nowUserCar.Get() : nullptr;
  };
  link.call = [self](const std::string& method) { return self && self->CallMethod(method); };
  CarParkUICtrl::levelLink = std::move(link);
  CityScene::CheckCityScene();
  RequestInterstitial();
  // The fail path leaves the time scale at 0 and a crash sets it to 0.5, so a new level has to put
  // it back to 1 itself.
  TimeManager::scale(1);
  if (uiCtrl && uiCtrl->blackPanel) {
    engine::Image* cover = uiCtrl->blackPanel.Get();
    cover->gameObject()->SetActive(true);
    engine::Ref<engine::Image> coverRef(cover);
    // Fades the black cover to transparent over one second. The tween ignores the time scale, so
    // stopped game time cannot leave the screen dark, and BlackPanelChangeOver then switches off
    // the panel, which would otherwise stay active though invisible.
    engine::Tween::To<engine::Color>(
        cover, [coverRef] { return coverRef ? coverRef->color : engine::Color{}; },
        [coverRef](engine::Color c) {
          if (coverRef) coverRef->color = c;
        },
        engine::Color{0, 0, 0, 0}, 1)
        ->SetIgnoreTimeScale(true)
        ->OnComplete([self] {
          if (self) self->BlackPanelChangeOver();
        });
  }
}

void CarParkGameRule::OnDestroy() {
  VehicleLevel::Unregister(this);
  // Only the controller that `single` still points to clears the shared state. If a newer one has
  // already taken over in its Awake, its links must survive the destruction of the old one.
  if (single.Get() == this) {
    single = {};
    CarParkUICtrl::levelLink = {};
  }
}

void CarParkGameRule::RequestInterstitial() { SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true); }

// Empties `into` first and sets it only at the end, so a missing template or a root without an
// EasyPrefabNode leaves it empty; callers test the Ref, as there is no return value. The object
// `into` pointed to before is not destroyed here, so a caller that replaces a layout has to remove
// the old one first.
void CarParkGameRule::PlaceLayout(const std::string& path, engine::Ref<EasyPrefabNode>& into) {
  into = {};
  auto layout = engine::Resources::Load<engine::Template>(path, true);
  if (!layout) {
    engine::Log::Error("Level layout not found: " + path, name());
    return;
  }
  engine::GameObject* object = engine::Instantiate(layout);
  auto* node = object ? object->GetComponent<EasyPrefabNode>() : nullptr;
  if (!node) {
    engine::Log::Error("Level layout without a layout root: " + path, name());
    if (object) engine::Destroy(object);
    return;
  }
  node->AutoCreat = false;
  node->LoadAsset();
  into = engine::Ref<EasyPrefabNode>(node);
  engine::Log::Info("Level layout: " + path);
}

void CarParkGameRule::StartAuthoredLevel() {
  // One inactive group per level in the scene, named by the level key.
  const std::string key = Main::GetNowModeLevelKey(modeData->nowlevel());
  engine::GameObject* group = nullptr;
  if (engine::Scene* scene = gameObject()->scene()) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
      // The visitor does not stop the walk, so the test on `group` keeps the first match in visit
      // order; the break below spares the remaining roots.
      root->VisitSubtree([&](engine::GameObject* g) {
        if (!group && g->name() == key) group = g;
      });
      if (group) break;
    }
  }
  if (!group) {
    engine::Log::Error("No level group " + key + " in the play scene", name());
    return;
  }
  group->SetActive(true);
}

// Appends without clearing, so the list grows with each career wave and the boxes under
// missionRoot are entered again. Destroyed boxes are pruned by GetNearestItem, and a repeated
// entry does not change its answer.
void CarParkGameRule::CollectBoxes(engine::GameObject* under) {
  if (!under) return;
  for (ForkliftBox* box : under->GetComponentsInChildren<ForkliftBox>(true)) forkliftBoxItems.emplace_back(box);
}

void CarParkGameRule::LogLevelStart() {
  if (!levelData) return;
  engine::Log::Info("Level start: " + levelData->Key + ", time " + carpark_rule::WholeSeconds(time) + ", stars " +
                    std::to_string(levelData->nowStars()) + ", coins " +
                    std::to_string(Main::Sington()->GetUserData()->money()));
}

void CarParkGameRule::Start() {
  RewardAnimType::Init(additionRewardAnimTypes);
  NotificationCenter::DefaultCenter()->AddObserver(this, "GuidePointReward");
  NotificationCenter::DefaultCenter()->AddObserver(this, "MissionComplete");
  modeData = ModeInfo::GetSington()->GetNowModeData(true);
  // Without a mode record levelData stays null as well, and that keeps Update from starting a
  // time-out on a level that was never loaded.
  if (!modeData) {
    engine::Log::Error("No record of the current mode", name());
    return;
  }
  const bool career = carpark_rule::IsCareer(modeData);
  // A career takes its levelData from the record of the current wave, which LoadCareerMission
  // fetches further down.
  if (!career) {
    levelData = Main::Sington()->GetNowModeLevelData(modeData->nowlevel());
    if (!levelData) {
      engine::Log::Error("No level record " + Main::GetNowModeLevelKey(modeData->nowlevel()), name());
      return;
    }
  }
  // An editor level places nothing here and plays what the scene already holds. Its clock stands
  // still at first, because in this mode Update adds time only while decreaseTime is on.
  if (EditorLevel) {
    decreaseTime = false;
  } else {
    decreaseTime = true;
    const std::string& key = modeData->Key;
    // The two layout modes build their paths differently: level 3 ends in "/Level3" here, while
    // the challenge branch ends in the full level key.
    if (key == engine::EnumName(ModeDataDataKeys::Mode_ForkliftLevel)) {
      PlaceLayout("Level/" + modeData->modeName_Show() + "/Level" + std::to_string(modeData->nowlevel()),
                  levelInstantiateItem);
    } else if (key == engine::EnumName(ModeDataDataKeys::Mode_ForkliftChallenge)) {
      if (trafficSystem) trafficSystem->gameObject()->SetActive(false);
      PlaceLayout("Level/" + modeData->modeName_Show() + "/" + Main::GetNowModeLevelKey(modeData->nowlevel()),
                  levelInstantiateItem);
    } else if (career) {
      // First wave, with no earlier one whose boxes might be kept, hence the false.
      LoadCareerMission(true, false);
    } else {
      StartAuthoredLevel();
    }
  }
  UserVehicles::GetSington()->SearchVehicle();
  // The default of 1 makes a missing preference count as the first entry; the 0 stored below keeps
  // the tip from coming up on later entries.
  if (modeType() == ModeDataDataKeys::Mode_ForkliftChallenge && engine::Preferences::GetInt("firstEnter", 1) == 1) {
    Invoke("showTip1", 2);
    engine::Preferences::SetInt("firstEnter", 0);
  }
  if (!levelData) return;  // a career without its wave record: already reported
  time = levelData->Time();
  // All five entries start at the level's own time, so mode6FreshTime gives that time until one of
  // them is changed.
  timeList.fill(time);
  // LoadCareerMission has already logged its wave, so a second line is avoided for careers.
  if (!career) LogLevelStart();
  Invoke("PlayMusic", 0.1f);
  ChangeToLookMain();
  InvokeRepeating("FreashLookTarget", 0.2f, 1);
  // The city may still be loading in this frame; its weather is applied once it stands.
  Invoke("ApplyLevelWeather", 0.3f);
  // Raised only after the level is placed, the vehicles are searched and the time is set, so that
  // listeners can rely on all three.
  OnGameStart();
  ShowLevelTip();
  ToggleSkipButton(false);
  if (!career && levelInstantiateItem) CollectBoxes(levelInstantiateItem->gameObject());
}

void CarParkGameRule::ApplyLevelWeather() {
  if (!levelData) return;
  if (auto* changer = engine::FindObjectOfType<SceneChanger>()) changer->ApplyLevelWeather(levelData->weather());
  if (auto* rain = engine::FindObjectOfType<weatherFollow>(true); rain && followCamera)
    rain->target = engine::Ref<engine::GameObject>(followCamera->gameObject());
}

// Loads one career wave. With initMission it goes to wave 1 and replaces missionRoot, the layout
// that stays for the whole career level; otherwise it raises the wave number and replaces just the
// wave layout, so a call during wave 1 loads the path ending in "_Wave2". If the wave record is
// missing it returns with levelData null, the number already raised and the old layout still
// standing.
void CarParkGameRule::LoadCareerMission(bool initMission, bool checkKeepForkliftItem) {
  if (ingameMission) ingameMission->completeMissionNumber = 0;
  if (initMission) {
    hasClickNextLevel = false;
    currentCareerWave = 1;
    const std::string careerKey = Main::GetNowModeLevelKey(modeData->nowlevel());
    // The key is checked before the record is fetched. On a missing record both pointers are
    // cleared, and Start stops at the null levelData.
    if (!carpark_rule::RecordExists(careerKey)) {
      engine::Log::Error("No career record " + careerKey, name());
      missionData = nullptr;
      levelData = nullptr;
      return;
    }
    missionData = DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(careerKey);
  } else {
    ++currentCareerWave;
  }
  levelData = Main::Sington()->GetNowModeLevelWaveData(modeData->nowlevel(), currentCareerWave);
  if (!levelData) {
    engine::Log::Error("No wave record " + Main::GetNowModeLevelKey(modeData->nowlevel()) + "_Wave" +
                           std::to_string(currentCareerWave),
                       name());
    return;
  }
  const std::string rootPath =
      "Level/" + modeData->modeName_Show() + "/" + Main::GetNowModeLevelKey(modeData->nowlevel());
  if (initMission) {
    if (missionRoot) {
      missionRoot->CleanNodes();
      engine::Destroy(missionRoot->gameObject());
    }
    engine::Log::Info("missionRoot path : " + rootPath);
    PlaceLayout(rootPath, missionRoot);
  }
  const std::string wavePath = rootPath + "_Wave" + std::to_string(currentCareerWave);
  if (levelInstantiateItem) {
    // In the listed levels, box areas of the outgoing wave are given missionRoot's transform,
    // since missionRoot outlasts the wave layout. This has to come before CleanNodes and Destroy,
    // while missionNodes still refers to the old wave's nodes.
    const bool keep = std::find(keepForkliftBoxItemLevels.begin(), keepForkliftBoxItemLevels.end(),
                                modeData->nowlevel()) != keepForkliftBoxItemLevels.end();
    if (!missionNodes.empty() && checkKeepForkliftItem && keep && missionRoot)
      for (auto& node : missionNodes)
        if (node && node->forkliftBoxArea) node->forkliftBoxArea->SetForkliftBoxOnlyOnView(missionRoot->transform());
    levelInstantiateItem->CleanNodes();
    engine::Destroy(levelInstantiateItem->gameObject());
  }
  // PlaceLayout overwrites the Ref, so the old layout had to be destroyed above while it could
  // still be reached.
  PlaceLayout(wavePath, levelInstantiateItem);
  time = levelData->Time();
  decreaseTime = true;
  missionNodes.clear();
  // Counted afresh for each wave, as the HUD reads the sum through levelLink: nodes that need 2, 1
  // and 3 boxes give 6.
  currentCareerWaveItemCount = 0;
  if (levelInstantiateItem) {
    for (auto* node : levelInstantiateItem->gameObject()->GetComponentsInChildren<ForkliftMissionNode>(true)) {
      missionNodes.emplace_back(node);
      currentCareerWaveItemCount += node->needBoxNumber;
    }
  }
  // Comes after the time, the wave number and the box count are set, so the HUD refreshes with the
  // new wave's figures.
  if (uiCtrl)
    if (auto* ui = uiCtrl->CurrentUI()) ui->UpdateInfo();
  if (initMission) Invoke("OpenCareerPreview", 0.5f);
  ToggleSkipButton(false);
  if (levelInstantiateItem) CollectBoxes(levelInstantiateItem->gameObject());
  if (missionRoot) CollectBoxes(missionRoot->gameObject());
  LogLevelStart();
}

void CarParkGameRule::OpenCareerPreview() {
  if (uiCtrl) uiCtrl->OpenPreview();
}

// Shows the button only if asked to and from wave minSkipAnimationWave on: with its default of 3,
// a true flag leaves it hidden in wave 2 and shows it in wave 3. A false flag hides it in every
// wave.
void CarParkGameRule::ToggleSkipButton(bool flag) {
  if (!uiCtrl || !uiCtrl->skipButton) return;
  const bool show = flag && currentCareerWave >= minSkipAnimationWave;
  if (uiCtrl->skipButton->activeSelf() != show) uiCtrl->skipButton->SetActive(show);
}

// Starts the SuccessNode of the current wave directly instead of waiting for the mission chain to
// arrive there. Does nothing when the layout is absent or holds no such node.
void CarParkGameRule::SkipToFinishCareerMission() {
  if (!levelInstantiateItem) return;
  if (auto* node = levelInstantiateItem->gameObject()->GetComponentInChildren<SuccessNode>(true))
    MissionNode::StartNode(node);
}

void CarParkGameRule::OnGameStart() {
  gameState = GameState::running;
  OnGameStarted().Invoke();
}

// The state changes before the event is raised, so a listener that asks LevelRunning gets false.
// One loss can come through here twice, first from showAskAD and again from ShowFail when the
// second chance is declined, so listeners must put up with a repeat.
void CarParkGameRule::OnGameEnd() {
  gameState = GameState::stop;
  OnGameEnded().Invoke();
  engine::AudioManager::PauseAllPlaylists();
  decreaseTime = false;
}

// ---- tips and music -------------------------------------------------------------------------------------------------

namespace {
void ShowTipResource(const char* path) {
  if (auto tip = engine::Resources::Load<engine::Template>(path, true))
    engine::Instantiate(tip);
  else
    engine::Log::Error(std::string("Tip not found: ") + path);
}
}  // namespace

void CarParkGameRule::showTip1() { ShowTipResource("Tip1"); }
void CarParkGameRule::showTip2() { ShowTipResource("Tip2"); }
void CarParkGameRule::showTip3() { ShowTipResource("Tip3"); }

// Puts the level's first mission text into the tip and hides the tip button while the tip is up.
// DelayHideTip reverses both after levelTipTime seconds, 8 by default.
void CarParkGameRule::ShowLevelTip() {
  if (!uiCtrl || !uiCtrl->levelTipText) return;
  engine::GameObject* tip = uiCtrl->levelTipText.Get();
  auto level = modeData ? modeData->nowLevelData() : nullptr;
  if (auto* text = tip->GetComponentInChildren<engine::Text>(true); text && level) text->text = level->mission1();
  if (auto* tween = tip->GetComponent<UITween>()) {
    tween->SetHide();
    UITween::ShowTween(tween->tweenName, true);
  }
  Invoke("DelayHideTip", static_cast<float>(levelTipTime));
  if (uiCtrl->TipButton) uiCtrl->TipButton->SetActive(false);
}

void CarParkGameRule::OnTipButtonClick() {
  if (uiCtrl && uiCtrl->levelTipText)
    if (auto* tween = uiCtrl->levelTipText->GetComponent<UITween>()) UITween::ShowTween(tween->tweenName, true);
  Invoke("DelayHideTip", static_cast<float>(levelTipTime));
}

void CarParkGameRule::DelayHideTip() {
  if (!uiCtrl) return;
  if (uiCtrl->TipButton && !uiCtrl->TipButton->activeSelf()) uiCtrl->TipButton->SetActive(true);
  if (uiCtrl->levelTipText)
    if (auto* tween = uiCtrl->levelTipText->GetComponent<UITween>()) UITween::HideTween(tween->tweenName, true);
}

void CarParkGameRule::PlayMusic() {
  engine::AudioManager::StartPlaylist(modeType() == ModeDataDataKeys::Mode_ForkliftLevel ? "InGame_CareerMode"
                                                                                         : "InGame_Forklift");
}

// Moves on to the next clip and returns its name, or stops the music and returns an empty string
// after the last one. With three clips and the index at its initial 0, the calls give clip 1, clip
// 2, then the stop, which sets the index to -1; the following call gives clip 0 and starts the
// "InGame" playlist again.
std::string CarParkGameRule::PlayNextMuisc() {
  ++nowMuiscIndex;
  if (nowMuiscIndex < static_cast<int>(MusicList.size())) {
    if (nowMuiscIndex == 0) engine::AudioManager::StartPlaylist("InGame");
    const std::string& clip = MusicList[static_cast<size_t>(nowMuiscIndex)];
    // Only the first controller gets the clip, and with no controller the loop simply does not
    // run.
    for (auto* controller : engine::PlaylistController::Instances()) {
      controller->TriggerPlaylistClip(clip);
      break;
    }
    return clip;
  }
  engine::AudioManager::StopAllPlaylists();
  nowMuiscIndex = -1;
  return "";
}

// ---- services -------------------------------------------------------------------------------------------------------

engine::GameObject* CarParkGameRule::GetTargetForkliftBox() {
  ForkliftBox* box = TargetForkliftBox();
  return box ? box->gameObject() : nullptr;
}

bool CarParkGameRule::IsOnForklift(engine::GameObject* box) {
  auto* b = box ? box->GetComponent<ForkliftBox>() : nullptr;
  return b && b->isOnForklift;
}

std::vector<engine::Ref<engine::Transform>>* CarParkGameRule::MainTargets() {
  return ingameMission ? &ingameMission->mainTarget : nullptr;
}

// Gives a box only while the current vehicle is a forklift whose rig has its onTruckCamera.
// Distances are measured from that camera, not from the vehicle's own position.
ForkliftBox* CarParkGameRule::TargetForkliftBox() {
  auto* forklift = dynamic_cast<ForkliftMachineCtrl*>(UserVehicles::GetSington()->vehicleMachineCtrl());
  ForkliftControl* rig = forklift ? forklift->forkliftControl.Get() : nullptr;
  if (!rig || !rig->onTruckCamera) return nullptr;
  return GetNearestItem(rig->onTruckCamera->transform(), forkliftBoxItems);
}

ForkliftBox* CarParkGameRule::GetNearestItem(engine::Transform* from, std::vector<engine::Ref<ForkliftBox>>& items) {
  // Dead references go first, so the loop below can use each entry without testing it.
  std::erase_if(items, [](const engine::Ref<ForkliftBox>& box) { return !box; });
  if (!from) return nullptr;
  ForkliftBox* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (auto& box : items) {
    if (box->isonBox && !box->isOnForklift) continue;
    const float d = engine::Vector3::Distance(from->position(), box->transform()->position());
    // The comparison is strict: for distances of 4, 2.5 and 2.5 the second box is kept and the
    // third does not replace it.
    if (d < bestDistance) {
      bestDistance = d;
      best = box.Get();
    }
  }
  return best;
}

// Cycles through the vehicles, searching again each time because their number may have changed.
// With three vehicles and `number` at its initial 0, successive calls pick 1, 2, 0. The return on
// an empty list also protects the modulo from a zero divisor.
void CarParkGameRule::ChangeVehicle() {
  UserVehicles* vehicles = UserVehicles::GetSington();
  vehicles->SearchVehicle();
  if (vehicles->vehicles.empty()) return;
  number = (number + 1) % static_cast<int>(vehicles->vehicles.size());
  if (auto& v = vehicles->vehicles[static_cast<size_t>(number)]) vehicles->ChangeVehicle(v->gameObject(), {});
}

// Puts the vehicle back at the first object under missionRoot that has an InstantiateCar
// component, looked up by type name. missionRoot is placed by LoadCareerMission, so without a
// loaded career nothing happens.
void CarParkGameRule::OnResetPosition() {
  if (!missionRoot) return;
  VehicleMachineCtrl* vehicle = UserVehicles::GetSington()->vehicleMachineCtrl();
  if (!vehicle) return;
  engine::Transform* start = nullptr;
  missionRoot->gameObject()->VisitSubtree([&](engine::GameObject* g) {
    if (!start && g->GetComponent("InstantiateCar")) start = g->transform();
  });
  if (start) vehicle->SetPosition(start);
}

void CarParkGameRule::ChangeBackCameraAngle45() {
  if (!followCamera) return;
  if (auto* deal = followCamera->GetComponent<CarBackCameraDeal>()) deal->useAngel = true;
}

void CarParkGameRule::ChangeBackCameraAngle0() {
  if (!followCamera) return;
  if (auto* deal = followCamera->GetComponent<CarBackCameraDeal>()) deal->useAngel = false;
}

void CarParkGameRule::BlackPanelChangeOver() {
  if (uiCtrl && uiCtrl->blackPanel) uiCtrl->blackPanel->gameObject()->SetActive(false);
}

// ---- clock, time-out, crash -----------------------------------------------------------------------------------------

void CarParkGameRule::Update() {
  const float dt = engine::Time::deltaTime();
  if (EditorLevel) {
    if (decreaseTime) time += dt;
  } else if (time > 0) {
    if (!decreaseTime) {
      time += dt;
    } else if (modeType() != ModeDataDataKeys::Mode_ForkliftChallenge) {
      UserVehicles* vehicles = UserVehicles::unSafeSington();
      if (vehicles && vehicles->inControling()) time -= dt;
    }
  }
  // The time stays at or below 0 for many frames while the message and the panel are up; isFail
  // keeps the time-out from starting again in each of them.
  if (time <= 0 && !isFail && !levelWon_ && levelData) StartTimeOut();
}

// Takes the largest of the five entries: 40, 55, 30, 50 and 20 set the clock to 55.
void CarParkGameRule::mode6FreshTime() { time = *std::max_element(timeList.begin(), timeList.end()); }

// Needs levelData, which Update has checked. The flags are set first, so a completion that arrives
// while the message is showing no longer counts; showAskAD then chooses between the second chance
// and the fail panel.
void CarParkGameRule::StartTimeOut() {
  isFail = true;
  failing_ = true;
  engine::Log::Info("Time out: " + levelData->Key);
  if (uiCtrl) uiCtrl->ShowInfo("Time Out!");
  carpark_rule::RealDelay(this, 1, [](CarParkGameRule& r) { r.showAskAD(); });
  engine::AudioManager::PlaySound("TimeOut", 1);
  failState = FailState::TimeOut;
}

void CarParkGameRule::showAskAD() {
  UITween::HideTween("ShowInfo", true);
  const ModeDataDataKeys mode = modeType();
  // A crash already under way ends the level: no second chance after it.
  if ((mode != ModeDataDataKeys::Mode_ForkliftChallenge && mode != ModeDataDataKeys::Mode_ForkliftCareer) || crashed_) {
    ShowFail();
    return;
  }
  // The level is ended and time stopped before the offer opens, so each answer has to settle both:
  // SavemeSuccess sets the scale to 1 and starts the game again, while ShowFail leaves it stopped.
  OnGameEnd();
  TimeManager::scale(0);
  engine::Ref<CarParkGameRule> self(this);
  SavemePanel::Show(
      uiCtrl ? uiCtrl->savemePanel.Get() : nullptr,
      [self] {
        if (self) self->SavemeSuccess();
      },
      [self] {
        if (self) self->ShowFail();
      });
}

// Grants the second chance. ForkliftChallenge adds mode4AddTime to what is on the clock, so 0
// becomes 30 by default, whereas a career wave of 120 seconds starts over with the full 120.
void CarParkGameRule::SavemeSuccess() {
  SoundSetting::ResumeMusic();
  failing_ = false;
  if (modeType() == ModeDataDataKeys::Mode_ForkliftChallenge) {
    addGameTime();
    return;
  }
  // The flag and the time have to be reset together. With isFail cleared and the time still at 0,
  // the next Update would start another time-out.
  isFail = false;
  if (uiCtrl) uiCtrl->CloseFail();
  decreaseTime = true;
  if (levelData) time = levelData->Time();
  TimeManager::scale(1);
  OnGameStart();
}

void CarParkGameRule::addGameTime() {
  time += mode4AddTime;
  // Posted after the time is raised, so an observer that reads the clock sees the new value.
  NotificationCenter::DefaultCenter()->PostNotification(this, "addADTime");
  isFail = false;
  failing_ = false;
  decreaseTime = true;
  TimeManager::scale(1);
  OnGameStart();
}

// The common end of a time-out without a second chance, a declined offer and a crash. It ends the
// game itself, so callers need not do so first, and leaves time stopped until the scale is set
// again, as Awake does for the next level.
void CarParkGameRule::ShowFail() {
  OnGameEnd();
  CheckOnlyHouseAd(false);
  TimeManager::scale(0);
  if (uiCtrl) uiCtrl->OpenFail();
}

// Closes an open pause panel first, so that it does not remain up together with the fail panel.
void CarParkGameRule::Mode4ShowFail() {
  if (uiCtrl)
    if (auto* ui = uiCtrl->CurrentUI(); ui && ui->pause && ui->pause->activeSelf()) ui->pause->SetActive(false);
  ShowFail();
}

void CarParkGameRule::CheckOnlyHouseAd(bool) { RequestInterstitial(); }

// Ignored once the level is won. Both flags are set at once, ahead of the delayed camera change,
// so a completion in that second is not counted and a time-out in it leads straight to the fail
// panel.
void CarParkGameRule::CarDead() {
  if (levelWon_) return;
  failing_ = true;
  crashed_ = true;
  Invoke("DeadAndSetCameraFix", 1);
}

void CarParkGameRule::DeadAndSetCameraFix() {
  UserVehicles* vehicles = UserVehicles::unSafeSington();
  engine::GameObject* car = vehicles ? vehicles->nowUserCar.Get() : nullptr;
  if (car && followCamera) {
    // The camera is moved to an empty object that copies the car's position and rotation, so the
    // view stays where the crash happened even if the car moves on.
    engine::GameObject* fix = engine::GameObject::Create("CrashCameraTarget");
    fix->transform()->SetPosition(car->transform()->position());
    fix->transform()->SetEulerAngles(car->transform()->eulerAngles());
    followCamera->ChangeTargetNow(fix->transform());
    followCamera->ChangeCameraByName("CarBack", true);
    followCamera->nowFollowData.useShake = false;
  }
  ShowOutSideOver();
}

void CarParkGameRule::ShowOutSideOver() {
  TimeManager::scale(0.5f);
  if (levelData) engine::Log::Info("Crashed: " + levelData->Key);
  if (uiCtrl) uiCtrl->ShowInfo("CRASHED!");
  // Set before the delayed ShowFail opens its panel, since the HUD reads the cause of the loss
  // through levelLink.
  failState = FailState::Crashed;
  carpark_rule::RealDelay(this, 2, [](CarParkGameRule& r) { r.ShowFail(); });
  engine::AudioManager::PlaySound("TimeOut", 1);
}

// Plays the reward animations for one box area in three steps: the count at once, the time after
// 0.5 seconds and the money after 1. The clock and timeList are not changed in this method.
void CarParkGameRule::addMode6Time(bool isAdd, float addNumber, int id) {
  if (id < 0 || id > 4) {
    engine::Log::Error("Box area id " + std::to_string(id) + " is outside 0 to 4", name());
    return;
  }
  // Ids run from 0 to 4 but the position names count from 1, so id 2 plays at "Color3" and then at
  // "ColorTime3".
  const int k = id + 1;
  const std::string timeText = std::string(isAdd ? "+ " : "- ") + engine::Strings::ToString(addNumber);
  // A name that is not in the enum falls back to the Money position, so the animation still has a
  // place to play.
  auto position = [](const std::string& text) {
    return engine::EnumParse<FinalPosition::PositionType>(text).value_or(FinalPosition::PositionType::Money);
  };
  RewardAnimType::PlayRewardAnim(additionRewardAnimTypes, position("Color" + std::to_string(k)), nullptr,
                                 isAdd ? "+ 1" : "- 1", nullptr);
  // The text and the number are captured by value because this runs after the method has returned;
  // the controller comes in as the parameter `r`.
  carpark_rule::RealDelay(this, 0.5f, [isAdd, timeText, k, position](CarParkGameRule& r) {
    if (RewardAnimType* anim = RewardAnimType::PlayRewardAnim(
            r.additionRewardAnimTypes, position("ColorTime" + std::to_string(k)), nullptr, timeText, nullptr);
        anim && !anim->icons.empty() && anim->icons.front())
      anim->icons.front()->color = isAdd ? engine::Color::Green() : engine::Color::Red();
  });
  // Stays 0 when there is no forklift HUD to ask, and the money text then shows a zero.
  int perBox = 0;
  if (uiCtrl && uiCtrl->forkliftModeInGameUI) perBox = uiCtrl->forkliftModeInGameUI->RewardMoneyOf(id);
  const std::string moneyText = (isAdd ? "+ " : "-") + std::to_string(perBox);
  carpark_rule::RealDelay(this, 1, [moneyText](CarParkGameRule& r) {
    RewardAnimType::PlayRewardAnim(r.additionRewardAnimTypes, FinalPosition::PositionType::Money, nullptr, moneyText,
                                   nullptr);
  });
}
