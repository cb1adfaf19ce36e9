// The older unlock pop-up: it answers its opener by the method names it was opened with, the buy one at once and
// the watch one only after a video paid out; its watch button follows the advert's readiness.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/ObjectLifecycle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "services/ads/WatchAdUnLock.h"
#include "tests/services/AdvertFixture.h"

namespace services_test {
namespace {

// A picture the button can show: only its identity matters here.
class Look : public engine::UITexture {
 public:
  float width() const override { return 1; }
  float height() const override { return 1; }
};

// The opener: records the answers it hears.
class Opener : public engine::Behaviour {
  ENGINE_TYPE(Opener, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("Bought", &Opener::Bought).Method("Watched", &Opener::Watched);
  }
  void Bought() { heard.push_back("Bought"); }
  void Watched() { heard.push_back("Watched"); }
  std::vector<std::string> heard;
};

class UnlockPopup : public AdvertFixture {
 protected:
  UnlockPopup() {
    engine::RegisterType<Opener>();
    opener = engine::GameObject::Create("Opener")->AddComponent<Opener>();
    popup = engine::GameObject::Create("Popup")->AddComponent<WatchAdUnLock>();
    popup->info = engine::Ref<engine::Text>(engine::GameObject::Create("Info")->AddComponent<engine::Text>());
    popup->itembuyText = engine::Ref<engine::Text>(engine::GameObject::Create("Price")->AddComponent<engine::Text>());
    popup->buttonimage = engine::Ref<engine::Image>(engine::GameObject::Create("Watch")->AddComponent<engine::Image>());
    popup->noad = std::make_shared<Look>();
    popup->havead = std::make_shared<Look>();
  }
  void Open(const std::string& watch = "Watched") {
    popup->AddInfo(opener->gameObject(), "Unlock the wheels?", "1,200", "Bought", watch);
  }
  Opener* opener = nullptr;
  WatchAdUnLock* popup = nullptr;
};

TEST_F(UnlockPopup, BuyingAnswersAtOnceAndWatchingOnlyWhenTheVideoPays) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  Open();
  EXPECT_EQ(popup->info->text, "Unlock the wheels?");
  EXPECT_EQ(popup->itembuyText->text, "1,200");
  popup->OnBuy();
  EXPECT_EQ(opener->heard, std::vector<std::string>{"Bought"});

  popup->OnWatchAd();
  Advance(1);
  EXPECT_EQ(opener->heard.size(), 1u) << "not before the video pays out";
  Advance(4.5f);
  EXPECT_EQ(opener->heard, (std::vector<std::string>{"Bought", "Watched"}));
}

TEST_F(UnlockPopup, AnEmptyWatchMethodIgnoresTheTap) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  Open("");
  popup->OnWatchAd();
  EXPECT_EQ(Showing(), "none") << "an empty method name: no video";
  EXPECT_EQ(InfoWindowsCtrl::Sington(), nullptr);
}

TEST_F(UnlockPopup, WithoutAVideoTheTipAsksToCheckTheConnection) {
  Fills(Fill::None, Fill::None, Fill::None);
  StartFacade();
  Open();
  popup->OnWatchAd();
  InfoWindowsCtrl* tip = InfoWindowsCtrl::Sington();
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->info);
  EXPECT_EQ(tip->info->text, InfoWindowsCtrl::notAdCheckinternet);
  Advance(6);
  EXPECT_TRUE(opener->heard.empty());
}

TEST_F(UnlockPopup, TheWatchButtonShowsWhetherAVideoIsReady) {
  Step();
  EXPECT_EQ(popup->buttonimage->sprite, popup->noad) << "no facade, no video";
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  Step();
  EXPECT_EQ(popup->buttonimage->sprite, popup->havead);
}

// The opener went away while the pop-up was open: the late answer is dropped with a warning.
TEST_F(UnlockPopup, AnAnswerToAGoneOpenerIsDropped) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  Open();
  popup->OnWatchAd();
  engine::Destroy(opener->gameObject());
  Advance(5.5f);
  EXPECT_TRUE(Log().Contains("Unlock pop-up answer \"Watched\" has no target; dropped", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace services_test
