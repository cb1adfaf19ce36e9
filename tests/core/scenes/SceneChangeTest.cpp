// Scene changes: the "changer" fade, the loading scene's asynchronous load and the black fader, all on real time
// while the game's time scale is 0.
#include <gtest/gtest.h>

#include "core/city/CityScene.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/TimeManager.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/FadeEffect.h"
#include "core/scenes/Loading.h"
#include "engine/object/Find.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"

namespace scene_change_test {

// Runs scene changes from a stopped game clock and steps frames until the next stage shows.
// Loading::LoadScene stores the target's name and closes a cover called changer; behind it the
// loading scene takes over, loads the target and gives way to it. FadeEffect is the other route: a
// single black fader that darkens the screen around a message or a scene change. Scene names and
// the fader live in static members, so the tests also check that a new runtime resets them and
// that a refused change leaves nothing behind.
class FadeReceiver : public engine::Behaviour {
  ENGINE_TYPE(FadeReceiver, engine::Behaviour)
 public:
  // DoFade receives the method as a name, so FadeDone has to be registered here to be found.
  static void Reflect(engine::TypeInfo& t) { t.Method("FadeDone", &FadeReceiver::FadeDone); }
  void FadeDone() { ++calls; }
  int calls = 0;
};
ENGINE_TEST_TYPE(FadeReceiver)

class SceneChange : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // The free spin used: the garage opens no lottery wheel at the start.
    engine::Preferences::SetInt("UsedNormalLottery_Day", 0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
    Step();
    // Game time stands still from here on, so a fade or wait that counted it would not end and
    // StepUntil would return false.
    TimeManager::scale(0.0f);
  }
  static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
  static float FaderAlpha() {
    // -1 stands for no fader, so a missing one cannot pass a check for 0 or 1.
    return FadeEffect::single && FadeEffect::single->fader ? FadeEffect::single->fader->color.a : -1.0f;
  }
  // Steps until the condition holds, at most `seconds` of real time.
  bool StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    for (float t = 0; t < seconds; t += FrameTime()) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
};

TEST_F(SceneChange, LoadSceneFadesIntoTheLoadingSceneWhichLoadsTheTarget) {
  Loading::LoadScene("CraneCity", "Loading");
  EXPECT_EQ(Loading::loadName, "CraneCity");
  ASSERT_NE(engine::GameObject::Find("changer"), nullptr);
  Advance(0.4f);
  EXPECT_EQ(Active(), "Garage") << "the cover takes 0.5 s of real time to close";
  // After 0.4 of 0.5 s an even fade stands at about 0.8: nearly closed, with the old scene still
  // active.
  EXPECT_GT(engine::FindObjectOfType<ChangeScene>()->nowalpha, 0.7f);
  ASSERT_TRUE(StepUntil([] { return Active() == "Loading"; }, 0.3f));
  EXPECT_EQ(ChangeScene::lastSceneName, "Garage");
  // The scene is active before its objects have run a frame, so the clock is read one step later.
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the loading scene runs the game clock again";

  ASSERT_TRUE(StepUntil([] { return engine::GameObject::Find("changer") == nullptr; }, 0.6f)) << "the cover opens";
  auto* loading = engine::FindObjectOfType<Loading>();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->isStart);
  ASSERT_TRUE(StepUntil([&] { return loading->isStart; }, 1.1f)) << "the load starts 1 s after the scene";
  std::vector<std::string> shown;
  const bool arrived = StepUntil(
      [&] {
        // The loading screen goes away with its scene, so the pointer is used only while a Loading
        // can still be found.
        if (engine::FindObjectOfType<Loading>() && loading->LoadingText) shown.push_back(loading->LoadingText->text);
        return Active() == "CraneCity";
      },
      10.0f);
  ASSERT_TRUE(arrived);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().back(), '%');
  // The target has replaced the loading scene instead of being added to it.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0) << "the authored scenes and resources load cleanly";
  EXPECT_EQ(Log().Count(engine::LogLevel::Warning), 0);
}

TEST_F(SceneChange, StartChangeTwiceInOneFrameMakesOneChange) {
  ChangeScene::StartChange("Loading", 2);
  // The first request wins: this one is dropped while a change is under way, so Loading and not
  // ingame becomes active.
  ChangeScene::StartChange("ingame", 2);
  EXPECT_EQ(engine::FindObjectsOfType<ChangeScene>().size(), 1u);
  ASSERT_TRUE(StepUntil([] { return Active() == "Loading"; }, 1.0f));
}

TEST_F(SceneChange, AFadeAroundAMessageRunsDuringAPause) {
  auto* receiver = engine::GameObject::Create("Camera switch")->AddComponent<FadeReceiver>();
  FadeEffect::DoFade(0.5f, receiver->gameObject(), "FadeDone", 0.2f);
  ASSERT_TRUE(FadeEffect::single);
  EXPECT_FLOAT_EQ(FaderAlpha(), 0.0f);
  Advance(0.5f);
  // One more frame carries the fade past its end, where rounding in the summed frame times could
  // leave it just short.
  Step();
  EXPECT_FLOAT_EQ(FaderAlpha(), 1.0f);
  // Reaching full black does not yet send the message.
  EXPECT_EQ(receiver->calls, 0);
  ASSERT_TRUE(StepUntil([&] { return receiver->calls == 1; }, 1.0f));
  Step();
  EXPECT_FALSE(FadeEffect::single) << "the fader goes when it has faded back";
}

TEST_F(SceneChange, AFadeWithoutAReceiverStaysBlackAndBlocksTheNextOne) {
  FadeEffect::DoFade(0.2f, nullptr, "", 0.1f);
  // Well beyond the 0.2 and 0.1 s passed to DoFade, so a fader that was going to clear would have
  // done so.
  Advance(1.0f);
  EXPECT_FLOAT_EQ(FaderAlpha(), 1.0f);
  FadeEffect::DoFade(0.2f, nullptr, "", 0.1f);
  EXPECT_EQ(engine::FindObjectsOfType<FadeEffect>().size(), 1u);
  ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
  Step();
  EXPECT_FALSE(FadeEffect::single) << "the scene change frees the fader";
}

TEST_F(SceneChange, AFadingSceneChangeAndTheWayBack) {
  FadeEffect::DoChangeScene("ingame", 0.3f, 0.1f);
  EXPECT_EQ(FadeEffect::LastSceneName, "Garage");
  ASSERT_TRUE(StepUntil([] { return Active() == "ingame"; }, 0.5f));
  // A fader still present can block the next fade, so the way back starts only after this one has
  // gone.
  ASSERT_TRUE(StepUntil([] { return !FadeEffect::single; }, 1.0f));
  FadeEffect::BackLastScene(0.3f, 0.1f);
  // The scene being left becomes the new last scene while the old one is the target, so the two
  // names swap places.
  EXPECT_EQ(FadeEffect::LastSceneName, "ingame");
  ASSERT_TRUE(StepUntil([] { return Active() == "Garage"; }, 0.5f));
}

TEST_F(SceneChange, ALoadingScreenWithoutAsyncLoadWaitsThenFades) {
  Loading::loadName = "ingame";
  auto* holder = engine::GameObject::Create("Loading");
  // Keeps Loading from starting before isAsync and keepTime are set.
  holder->SetActive(false);
  auto* loading = holder->AddComponent<Loading>();
  loading->isAsync = false;
  loading->keepTime = 1.0f;
  holder->SetActive(true);
  Advance(0.5f);
  // 0.5 s of a keepTime of 1 s gives a value of about 0.5; the tolerance allows for whole frames.
  EXPECT_NEAR(loading->value, 0.5f, 0.05f);
  EXPECT_FALSE(FadeEffect::single);
  // With the 0.5 s already passed this waits until 1.1 s at most, just beyond keepTime, when the
  // fade has to begin.
  ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FadeEffect::single); }, 0.6f));
  ASSERT_TRUE(StepUntil([] { return Active() == "ingame"; }, 1.0f));
}

// The values a game keeps in static members belong to that game: a restart (a new runtime) starts clean.
TEST_F(SceneChange, ANewRuntimeStartsWithoutThePreviousGamesSceneState) {
  // The statics get values other than their starting ones; otherwise the checks after Restart
  // would pass without a reset.
  Loading::loadName = "ingame";
  ChangeScene::lastSceneName = "Garage";
  FadeEffect::LastSceneName = "Garage";
  TimeManager::dontDestroyOnLoad = false;
  CityScene::hasLoadCity = true;
  // Opening the dictionary clears initDataFlag, which the assertion confirms before the restart
  // has to set it again.
  DataStoreExtensions::GetDataDictionary();
  ASSERT_FALSE(DataStoreExtensions::initDataFlag);

  Restart();
  EXPECT_EQ(Loading::loadName, "");
  EXPECT_EQ(ChangeScene::lastSceneName, "");
  EXPECT_EQ(FadeEffect::LastSceneName, "");
  EXPECT_TRUE(TimeManager::dontDestroyOnLoad);
  EXPECT_FALSE(CityScene::hasLoadCity) << "the new game loads the city again";
  EXPECT_TRUE(DataStoreExtensions::initDataFlag) << "the new game opens its own game data";
}

// A scene the game does not have: an error naming it and nothing else, no cover left over the screen and no loading
// screen waiting for ever.
TEST_F(SceneChange, AChangeToASceneTheGameLacksIsRefused) {
  for (const char* missing : {"Cover", "Shop", "LevelSelect"}) {
    SCOPED_TRACE(missing);
    ChangeScene::StartChange(missing, 2.0f);
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);
    EXPECT_TRUE(Log().Contains(std::string("No scene \"") + missing + "\" in the build list"));
    // Noted before the call, because a refused LoadScene must not store the missing scene as the
    // target.
    const std::string before = Loading::loadName;
    Loading::LoadScene(missing, "Loading");
    EXPECT_EQ(Loading::loadName, before);
    EXPECT_EQ(engine::GameObject::Find("changer"), nullptr);
  }
  Loading::LoadScene("ingame", "Lobby");
  EXPECT_EQ(engine::GameObject::Find("changer"), nullptr) << "nor through a loading scene the game lacks";
  // Gives a change that had started after all some frames in which to show.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(Active(), "Garage");
}

}  // namespace scene_change_test
