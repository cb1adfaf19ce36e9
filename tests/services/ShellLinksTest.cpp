// The link buttons (a store link opens in the store's scheme, other links as they are), the contact panel's copy,
// and the rate-us pop-up: paused while open, every answer resumes the game, the never flag keeps it away, and a
// frozen game does not hold its fades.
#include <gtest/gtest.h>

#include "core/hub/TimeManager.h"
#include "engine/object/Find.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "promotion/library/PromotCache.h"
#include "services/shell/MedaiPlayerTestDemo.h"
#include "services/shell/LinkButtons.h"
#include "services/shell/RateUsManager.h"

namespace {

TEST(StoreLink, StorePagesOpenInTheStoreSchemeOtherLinksAsTheyAre) {
  const std::string web = "https://play.google.com/store/apps/";
  for (const auto& [url, opened] : std::initializer_list<std::pair<const char*, const char*>>{
           {"https://play.google.com/store/apps/details?id=a.b&hl=en", "market://details?id=a.b&hl=en"},
           {"market://details?id=a.b", "market://details?id=a.b"},
           {"https://worksite.city/news", "https://worksite.city/news"},
           {"https://play.google.com/store/books/x", "https://play.google.com/store/books/x"}})
    EXPECT_EQ(OpenApp::StoreLink(url, web), opened) << url;
}

class Shell : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    runtime().GetDevice().SetUrlLauncher([this](const std::string& url) { opened.push_back(url); });
  }
  std::vector<std::string> opened;
};

TEST_F(Shell, OpenAppOpensTheStoresWebPageForAStoreLink) {
  auto* link = engine::GameObject::Create("link")->AddComponent<OpenApp>();
  link->url = "https://play.google.com/store/apps/details?id=city.worksite.game";
  link->OpenApplication();
  EXPECT_TRUE(Log().Contains("OpenURL: https://play.google.com/store/apps/details?id=city.worksite.game"));
}

TEST_F(Shell, CopyingTheContactPutsItsWholeTextOnTheClipboard) {
  auto* fill = engine::GameObject::Create("contact")->AddComponent<FillInfo>();
  fill->CopyToBoard();
  EXPECT_EQ(runtime().GetDevice().ClipboardText(), "");
  fill->contactText = engine::GameObject::Create("text")->AddComponent<engine::Text>();
  fill->contactText->text = "support@worksite.city\nline two";
  fill->CopyToBoard();
  EXPECT_EQ(runtime().GetDevice().ClipboardText(), "support@worksite.city\nline two");
  fill->OpenInfo();
  EXPECT_EQ(engine::FindObjectsOfType<FillInfo>().size(), 2u);  // the contact panel's own
}

TEST_F(Shell, RateUsPausesWhileOpenAndEveryAnswerResumesEvenWhenFrozen) {
  RateUsSingleton::GetSington()->ShowRateUs();
  RateUsSingleton::GetSington()->ShowRateUs();  // one pop-up at a time
  EXPECT_EQ(engine::FindObjectsOfType<RateUsManager>(true).size(), 1u);
  Advance(0.7f);
  EXPECT_TRUE(TimeManager::IsTimeFreeze());
  RateUsManager* manager = engine::FindObjectOfType<RateUsManager>(true);
  EXPECT_EQ(manager->ANDROIDURL, "https://play.google.com/store/apps/details?id=city.worksite.game");
  auto* lock = engine::GameObject::Create("lock");
  TimeManager::FreezeTime(lock);  // another freeze: the fade-out still runs on real time
  manager->btnNever->onClick.Invoke();
  EXPECT_EQ(engine::Preferences::GetInt("NeverShow"), 1);
  Advance(1.2f);
  EXPECT_EQ(engine::FindObjectOfType<RateUsManager>(true), nullptr);
  TimeManager::UnFreezeTime(lock);
  Step();
  EXPECT_FALSE(TimeManager::IsTimeFreeze());
  // Never again: a new pop-up removes itself.
  RateUsSingleton::GetSington()->ShowRateUs();
  Advance(1.2f);
  EXPECT_EQ(engine::FindObjectOfType<RateUsManager>(true), nullptr);
  EXPECT_FALSE(TimeManager::IsTimeFreeze());
}

// The video test's two fields show the folder it scanned and the file it would load, and an edit of either is taken
// when its editing ends (a field left unlinked would show nothing and take nothing).
TEST_F(Shell, TheVideoTestsFieldsShowAndTakeTheFolderAndTheFile) {
  auto* demo = engine::GameObject::Create("demo")->AddComponent<MedaiPlayerTestDemo>();
  auto* folder = engine::GameObject::Create("folder")->AddComponent<engine::InputField>();
  auto* file = engine::GameObject::Create("file")->AddComponent<engine::InputField>();
  demo->folderInputField = engine::Ref<engine::InputField>(folder);
  demo->videoFileInputField = engine::Ref<engine::InputField>(file);
  demo->currentVideoName = "clip.mp4";
  Step();
  std::string cache = Vorbel::PromotCache::CachesDir();
  if (!cache.empty() && cache.back() == '/') cache.pop_back();
  EXPECT_EQ(folder->text(), cache);
  EXPECT_EQ(file->text(), "clip.mp4");
  folder->onEndEdit.Invoke("/videos");
  file->onEndEdit.Invoke("/videos/other.mp4");
  EXPECT_EQ(demo->videoFolder, "/videos");
  EXPECT_EQ(demo->currentVideoName, "/videos/other.mp4");
}

}  // namespace
