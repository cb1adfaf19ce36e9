// The shared city: loaded once per run beside the other scenes, the level's weather preset, no-rain areas and the
// rain sound while paused.
#include <gtest/gtest.h>

#include "core/city/CityScene.h"
#include "core/city/SceneChanger.h"
#include "core/city/weatherFollow.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "core/scenes/MultiScene.h"
#include "engine/object/Find.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/DailyBonusControl.h"

namespace city_test {

// Tests start from a running garage, ask for the city themselves and read it back through the
// helpers: CityRoots counts it, Sun and Raining look at what its weather did.
class CityEnvironment : public engine::testing::RuntimeFixture {
 protected:
  // The garage's scene: the play scene runs a level, which loads the city and applies its weather itself.
  void SetUp() override {
    // The free spin used and today's first entry had: the garage opens no start-up panel.
    engine::Preferences::SetInt("UsedNormalLottery_Day", 0);
    // Both preferences go in before the load, so they are in place when the garage's start-up code
    // runs.
    engine::Preferences::SetInt("IsFirstEnter_TodayData", DailyBonusControl::TodayDay());
    ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
    Step();
  }
  // Goes by the name alone and passes true to take in inactive objects, so a second copy of the
  // city counts even when switched off.
  static int CityRoots() {
    int n = 0;
    for (auto* g : engine::FindObjectsOfType<engine::GameObject>(true))
      if (g->name() == "CraneCity") ++n;
    return n;
  }
  // The city, with a level record that names `weather` (a level start applies it).
  SceneChanger* CityWithLevelWeather(int weather) {
    // The city is requested first and the record changed before the step, so the scene has a step
    // to come up in before the changer is looked for.
    CityScene::CheckCityScene();
    auto level = DataStoreExtensions::TryGetCustom<LevelDataData>("Forklift_Level2");
    level->weather(weather);
    Step();
    auto* changer = engine::FindObjectOfType<SceneChanger>();
    // A fatal assertion cannot be used in a function that returns a value, so a null changer is
    // reported here and still handed back to the test.
    EXPECT_NE(changer, nullptr);
    return changer;
  }
  // Needs a loaded scene with an object named Sun that has a Light, as both lookups are used
  // directly.
  static engine::Light* Sun() { return engine::GameObject::Find("Sun")->GetComponent<engine::Light>(); }
  // Stopped rain is an inactive object, hence the search with true. The parent check passes over
  // objects named Rain elsewhere, and a scene without the city's rain also reads as false.
  static bool Raining() {
    for (auto* g : engine::FindObjectsOfType<engine::GameObject>(true))
      if (g->name() == "Rain" && g->transform()->parent() &&
          g->transform()->parent()->gameObject()->name() == "CraneCity")
        return g->activeSelf();
    return false;
  }
};

TEST_F(CityEnvironment, TheCityLoadsOncePerRunBesideTheGarageAndThePlayScene) {
  // Two calls with no step between them must still end in one load: the garage plus one city makes
  // two scenes.
  CityScene::CheckCityScene();
  CityScene::CheckCityScene();
  Step();
  EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
  EXPECT_EQ(CityRoots(), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Garage");
  ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
  Step();
  CityScene::CheckCityScene();
  Step();
  EXPECT_EQ(CityRoots(), 1) << "the city stays through the play scene's reload and is not loaded again";
  // Checked last, so the counts cover both scene loads and the repeated city checks.
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(CityEnvironment, AnAlreadyPresentCityOnlyMarksTheRun) {
  // A bare object with the city's name is enough for the check to take the city as present: it
  // sets the flag and the garage stays the one scene.
  engine::GameObject::Create("CraneCity");
  CityScene::CheckCityScene();
  Step();
  EXPECT_TRUE(CityScene::hasLoadCity);
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(CityEnvironment, ALevelsWeatherAppliesItsPreset) {
  SceneChanger* changer = CityWithLevelWeather(2);
  ASSERT_TRUE(changer);
  Advance(0.35f);
  EXPECT_EQ(changer->appliedPreset(), -1) << "the city applies nothing by itself";
  changer->ApplyLevelWeather(2);
  // Level weather counts from 1 and the preset list from 0, so weather 2 applies weatherList[1];
  // -1 stands for nothing applied yet.
  ASSERT_EQ(changer->appliedPreset(), 1);
  const WeatherData& preset = changer->weatherList[1];
  EXPECT_EQ(Sun()->color, preset.lightColor);
  EXPECT_FLOAT_EQ(Sun()->intensity, preset.lightValue);
  EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), preset.skyColor);
  EXPECT_EQ(changer->water->GetColor("_horizonColor"), preset.waterColor);
  EXPECT_FALSE(Raining());
}

TEST_F(CityEnvironment, RandomWeatherPicksOneOfTheFirstFourAndFarWeatherIsClamped) {
  SceneChanger* changer = CityWithLevelWeather(0);
  // Weather 0 asks for a random pick, so the test can check just the range 0 to 3.
  changer->ApplyLevelWeather(0);
  EXPECT_GE(changer->appliedPreset(), 0);
  EXPECT_LE(changer->appliedPreset(), 3);
  // One draw could land in the range by luck; fifty make a wrong bound likely to show.
  for (int i = 0; i < 50; ++i) {
    const int pick = changer->PresetFor(0);
    EXPECT_TRUE(pick >= 0 && pick <= 3) << pick;
  }
  // Weather 42 becomes index 41, which is past the end, so the last preset is used and the warning
  // names 41.
  EXPECT_EQ(changer->PresetFor(42), static_cast<int>(changer->weatherList.size()) - 1);
  EXPECT_TRUE(Log().Contains("weather preset 41 is not in the list", engine::LogLevel::Warning));
  // SetWeatherData takes the list index itself, without the shift by one, and raises a negative
  // one to 0.
  changer->SetWeatherData(-3);
  EXPECT_EQ(changer->appliedPreset(), 0);
}

TEST_F(CityEnvironment, ANoRainAreaStopsAndRestartsRainOnlyInARainyPreset) {
  SceneChanger* changer = CityWithLevelWeather(4);
  changer->ApplyLevelWeather(4);
  // Weather 4 means index 3. If that preset were dry, the checks below would say nothing about
  // stopping rain.
  ASSERT_TRUE(changer->weatherList[3].rain);
  EXPECT_TRUE(Raining());
  changer->StopRain();
  EXPECT_FALSE(Raining());
  // The flag remembers that rain was stopped and may be restarted; StartRain clears it again.
  EXPECT_TRUE(changer->startRain);
  changer->StartRain();
  EXPECT_TRUE(Raining());
  EXPECT_FALSE(changer->startRain);

  changer->SetWeatherData(0);
  // The flag is already false here, so the check shows StopRain leaving it alone under preset 0.
  changer->StopRain();
  EXPECT_FALSE(changer->startRain) << "a dry preset has no rain to stop";
}

TEST_F(CityEnvironment, ARandomLevelUsesThePresetItApplied) {
  SceneChanger* changer = CityWithLevelWeather(0);
  // With 0 in the current level's record, StopRain cannot derive a preset from the level and has
  // to go by the one applied.
  Main::Sington()->GetNowModeData()->nowLevelData()->weather(0);
  changer->StopRain();
  EXPECT_FALSE(changer->startRain) << "nothing applied yet and the level names no preset";
  // Index 3 is the rainy preset. The level still says 0, so the flag set below can come just from
  // the applied preset.
  changer->SetWeatherData(3);
  changer->StopRain();
  EXPECT_TRUE(changer->startRain);
  EXPECT_FALSE(Raining());
}

TEST_F(CityEnvironment, SnowLooksSetTheSkysExposure) {
  SceneChanger* changer = CityWithLevelWeather(1);
  // A fresh material is put in as the current sky, so the exposures read from it come from the
  // calls below.
  auto skybox = std::make_shared<engine::Material>("Skybox/Procedural");
  engine::RenderSettings::SetSkybox(skybox);
  changer->SetNormal();
  EXPECT_FLOAT_EQ(skybox->GetFloat("_Exposure"), 1.73f);
  changer->SetSmallSnow();
  EXPECT_FLOAT_EQ(skybox->GetFloat("_Exposure"), 1.15f);
  changer->SetBigSnow();
  EXPECT_FLOAT_EQ(changer->sky->GetFloat("_Exposure"), 0.83f);
  EXPECT_FLOAT_EQ(skybox->GetFloat("_Exposure"), 1.15f) << "big snow sets the changer's own sky";
}

TEST_F(CityEnvironment, TheRainSoundIsSilentWhilePaused) {
  auto* holder = engine::GameObject::Create("RainFollow");
  // The holder stays inactive while the component is added and filled in, so its start-up code
  // finds the clip, target and offset already set.
  holder->SetActive(false);
  auto* follow = holder->AddComponent<weatherFollow>();
  follow->rainSoundclip = engine::Resources::Load<engine::AudioClip>("City/Sounds/Rain");
  auto* camera = engine::GameObject::Create("Camera");
  camera->transform()->SetPosition({3, 1, 2});
  follow->target = camera;
  follow->offset = {0, 20, 0};
  holder->SetActive(true);
  Step();
  ASSERT_TRUE(follow->rainaudio);
  EXPECT_TRUE(follow->rainaudio->loop);
  EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1.0f);
  // Camera position (3, 1, 2) plus offset (0, 20, 0) gives (3, 21, 2).
  EXPECT_EQ(holder->transform()->position(), engine::Vector3(3, 21, 2));
  TimeManager::scale(0.0f);
  // The volume follows the time scale and the mixer during a step, so each change needs one before
  // it can be read.
  Step();
  EXPECT_FLOAT_EQ(follow->rainaudio->volume, 0.0f);
  TimeManager::scale(1.0f);
  Step();
  EXPECT_FLOAT_EQ(follow->rainaudio->volume, 1.0f);
  // The time scale is back at 1, so this silence comes from the mixer volume alone.
  engine::PersistentAudioSettings::SetMixerVolume(0.0f);
  Step();
  EXPECT_FLOAT_EQ(follow->rainaudio->volume, 0.0f) << "muted in the sound settings";
}

// The count includes the loading scene itself: 1 means nothing was added, 2 means the city was.
struct ExtraScenes {
  MultiScene::LoadType type;
  bool autoLoad;
  int scenesAfter;
};

// From the loading scene, which (unlike the garage) does not bring the city along.
class MoreScenes : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<ExtraScenes> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Loading"));
    Step();
  }
};

TEST_P(MoreScenes, OnlyTheAdditiveImmediateWayLoads) {
  auto* holder = engine::GameObject::Create("Multi");
  // Inactive until the fields are set, because autoLoad and the load type must be known when the
  // component starts.
  holder->SetActive(false);
  auto* multi = holder->AddComponent<MultiScene>();
  multi->sceneNames = {"CraneCity"};
  multi->_loadType = GetParam().type;
  multi->autoLoad = GetParam().autoLoad;
  holder->SetActive(true);
  Step(2);
  EXPECT_EQ(engine::SceneManager::sceneCount(), GetParam().scenesAfter);
}

// The first row is the one that loads; the others each change a single input of it, either
// autoLoad or the load type.
INSTANTIATE_TEST_SUITE_P(LoadTypes, MoreScenes,
                         ::testing::Values(ExtraScenes{MultiScene::LoadType::LoadLevelAdditive, true, 2},
                                           ExtraScenes{MultiScene::LoadType::LoadLevelAdditive, false, 1},
                                           ExtraScenes{MultiScene::LoadType::LoadLevelAdditiveAsync, true, 1},
                                           ExtraScenes{MultiScene::LoadType::LoadLevel, true, 1}));

}  // namespace city_test
