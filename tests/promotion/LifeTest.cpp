// The manager's life: made once from its template, adopted when one is in a scene, missing without a template;
// its debug log; and the interstitial candidates when no game is marked for them.
#include "tests/promotion/PromotionFixture.h"

#include "engine/runtime/Time.h"
#include "promotion/library/PromotDebug.h"

namespace promotion_test {
namespace {

using namespace Vorbel;

// A bare name over the shared fixture. Each test starts without a manager unless it makes or
// places one itself.
class Life : public PromotionFixture {};

TEST_F(Life, IsMadeOnceFromItsTemplateWithTheTemplatesSettings) {
  // The first call builds the manager and the second must return the same pointer, so creation may
  // happen only while none exists. The settings checked below come from the template, not from
  // this test.
  VorbelManagers* first = VorbelManagers::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(VorbelManagers::Instance(), first);
  EXPECT_EQ(first->gameObject()->name(), "VorbelManagers");
  EXPECT_EQ(first->promotListResourceTypes,
            (std::vector<PromotResourceType>{PromotResourceType::Icon, PromotResourceType::InterstitialHouseAd,
                                             PromotResourceType::FullScreenHouseAd, PromotResourceType::ShortVideo}));
  EXPECT_EQ(first->promotVideoResourceTypes, (std::vector<PromotResourceType>{PromotResourceType::ShortVideo}));
  EXPECT_EQ(first->maxResourceLoading, 5);
  EXPECT_EQ(first->bundle(), "city.worksite.game");
  EXPECT_EQ(first->platform(), PromotPlatformType::Android);
}

TEST_F(Life, AManagerAlreadyInTheSceneIsAdoptedAndRenamed) {
  // Placed under another name before the first Instance() call. Getting this pointer back shows
  // that the search of the scene comes before the template, and the changed name shows that
  // adoption also renames.
  auto* placed = engine::GameObject::Create("placed")->AddComponent<VorbelManagers>();
  EXPECT_EQ(VorbelManagers::Instance(), placed);
  EXPECT_EQ(placed->gameObject()->name(), "VorbelManagers");
}

TEST_F(Life, WithoutATemplateThereIsNoManagerAndPromotionIsOff) {
  // An empty asset folder stands for a missing template. Both calls must give null while the log
  // holds one error, so a second failure stays silent. The static queries must then answer false
  // without a manager.
  engine::testing::TempDir empty;
  UseAssets(empty.path());
  EXPECT_EQ(VorbelManagers::Instance(), nullptr);
  EXPECT_EQ(VorbelManagers::Instance(), nullptr);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(VorbelManagers::IsPromotBannerReady());
  EXPECT_FALSE(VorbelManagers::hasLoadPromotGameList());
}

TEST_F(Life, TheDebugLevelWritesOnlyWhenOnAndEveryLineCarriesTheTime) {
  PromotDebug::Log("quiet line");
  EXPECT_FALSE(LogHas("quiet line"));
  // PrintMessage writes even while debug is off, whereas Log, two lines up, stays silent until
  // SetDebug(true).
  PromotDebug::PrintMessage("loud line");
  // An empty message still makes a line holding just the time suffix. It is looked up below as the
  // entry right after "loud line", so nothing may log in between.
  PromotDebug::PrintMessage("");
  // Moves the clock before the debug line, whose expected time begins with 0.05. Another number of
  // steps needs another expected text.
  Step(3);
  PromotDebug::SetDebug(true);
  PromotDebug::Log("debug line");
  EXPECT_TRUE(LogHas("loud line -> Time:"));
  EXPECT_EQ(Log().Entries().at(LogIndex("loud line") + 1).text.rfind(" -> Time:", 0), 0u);
  EXPECT_TRUE(LogHas("debug line -> Time:0.05"));
  EXPECT_EQ(PromotDebug::AppendTime("x").substr(0, 9), "x -> Time");
}

TEST_F(Life, WithoutAnInterstitialMarkEveryPromotedGameIsACandidate) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(StepUntil([&] { return m->promotGames.size() == 3; }));
  PromotResponseBodyOnPromotGames reply;
  reply.code = "0000";
  // The games are copied before the mark is cleared, so the manager's own entries stay as the
  // server sent them.
  for (const auto& game : m->promotGames) {
    auto copy = std::make_shared<PromotResponseBodyGameInfoAndResource>(*game);
    copy->interstitial = false;
    reply.inner_games.push_back(copy);
  }
  // Calls the answer handler directly, without the server. With no game marked, all three become
  // candidates instead of none.
  m->RequestPromotListSuccess(reply);
  EXPECT_EQ(m->promotInterstitialGames.size(), 3u);
  EXPECT_EQ(m->promotVideoGames.size(), 3u);
  // A game without the full-screen picture is no full-screen candidate.
  reply.inner_games[0]->resources.clear();
  m->RequestPromotListSuccess(reply);
  EXPECT_EQ(m->promotFullScreenInterstitialGames.size(), 2u);
}

}  // namespace
}  // namespace promotion_test
