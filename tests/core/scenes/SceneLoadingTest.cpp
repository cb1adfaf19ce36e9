// The debug scene switcher: loads at once without a progress display, asynchronously with one (activating 1 s of
// real time after the choice), and build scene 0 for an empty choice.
#include <gtest/gtest.h>

#include "core/scenes/SceneLoading.h"
#include "core/scenes/SceneLoadingList.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "ui/controls/DropDownItem.h"

namespace switcher_test {

// Starts each test in the ingame scene with the list, the switcher and one selector wired
// together. SetUp takes no Step after the wiring, so the switcher gets its first frame inside the
// test, once the test has settled whether there is a progress display.
class SceneSwitcher : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
    Step();
    auto* tool = engine::GameObject::Create("SceneLoading");
    list = tool->AddComponent<SceneLoadingList>();
    // ingame is in the list, so the selector has an entry to preselect for the active scene.
    list->sceneList = {"Garage", "ingame", "Loading"};
    switcher = tool->AddComponent<SceneLoading>();
    switcher->sceneListPrefa = list;
    selector = engine::GameObject::Create("Selector")->AddComponent<DropDownItem>();
    switcher->changeButton = {selector};
  }
  // Called before the test's first Step, so the switcher already has the display in its first
  // frame and hides it there. With these fields set, a choice goes the asynchronous way.
  void WithProgressDisplay() {
    auto* root = engine::GameObject::Create("Progress");
    auto* text = engine::GameObject::Create("Percent");
    text->transform()->SetParent(root->transform());
    switcher->loadingProcessInfoRoot = root;
    switcher->loadingPercentText = text->AddComponent<engine::Text>();
    switcher->loadingSprite = root->AddComponent<engine::Image>();
  }
  static std::string Active() { return SceneLoading::GetCurrentSceneName(); }
  SceneLoadingList* list = nullptr;
  SceneLoading* switcher = nullptr;
  DropDownItem* selector = nullptr;
};

TEST_F(SceneSwitcher, TheSelectorsOfferTheListWithTheActiveScenePreselected) {
  Step();
  EXPECT_EQ(selector->itemList, list->sceneList);
  EXPECT_EQ(selector->Value(), "ingame");
  EXPECT_EQ(Active(), "ingame") << "preselecting loads nothing";
}

TEST_F(SceneSwitcher, WithoutAProgressDisplayAChoiceLoadsAtOnce) {
  Step();
  selector->Select("Garage");
  Step();
  EXPECT_EQ(Active(), "Garage");
  EXPECT_TRUE(Log().Contains("ApplicationLoadLevel -> nameGarage -> isAsyncFalse Time ", engine::LogLevel::Error));
}

TEST_F(SceneSwitcher, WithAProgressDisplayTheLoadIsHeldForOneSecondOfRealTime) {
  WithProgressDisplay();
  engine::Ref<engine::Text> percent = switcher->loadingPercentText;
  engine::Ref<engine::GameObject> display = switcher->loadingProcessInfoRoot;
  Step();
  EXPECT_FALSE(display->activeSelf()) << "hidden while nothing loads";
  // A stopped game clock shows that the hold counts real time: on scaled time the percentage would
  // stay at zero.
  engine::Time::SetTimeScale(0.0f);
  selector->Select("Garage");
  EXPECT_TRUE(Log().Contains("ApplicationLoadLevel -> nameGarage -> isAsyncTrue"));
  Advance(0.9f);
  EXPECT_EQ(Active(), "ingame");
  EXPECT_TRUE(display->activeSelf());
  // 0.9 s of the 1 s hold, written with two decimals.
  EXPECT_EQ(percent->text, "90.00%");
  // 1.1 s in total passes the hold, and the extra Step leaves a frame for the scene change.
  Advance(0.2f);
  Step();
  EXPECT_EQ(Active(), "Garage");
}

TEST_F(SceneSwitcher, AnEmptyChoiceLoadsBuildSceneZero) {
  Step();
  switcher->LoadScene(std::string_view());
  Step();
  EXPECT_EQ(Active(), "Spalsh_QX");
  EXPECT_TRUE(Log().Contains("ApplicationLoadLevel -> index0 -> isAsyncFalse"));
}

TEST_F(SceneSwitcher, ReloadLoadsTheActiveSceneAgain) {
  auto* marker = engine::GameObject::Create("Marker");
  // The marker belongs to the running scene, so loading that scene again destroys it. The name
  // alone would not show a reload, since it is ingame before and after.
  engine::Ref<engine::GameObject> ref(marker);
  switcher->Reload();
  Step();
  EXPECT_EQ(Active(), "ingame");
  EXPECT_FALSE(ref) << "a fresh copy of the scene";
}

}  // namespace switcher_test
