// Impression and click reports: one send a kind a minute of unscaled time, batches in between, failed sends carried
// by the next one, and nothing sent twice while a send is in flight.
#include "tests/promotion/PromotionFixture.h"

#include "promotion/library/PromotDetailFillItem.h"

namespace promotion_test {
namespace {

using namespace Vorbel;
using Server = worksite::testing::PromotionTestServer;
// RequestsTo compares whole paths, so these must match the server's spelling exactly.
constexpr const char* kClick = "/statistic/resource/click";
constexpr const char* kShow = "/statistic/resource/show";

// Puts the manager on a clock that the tests set by hand. Stepping frames does not move it, so a
// test can run 30 frames at one instant and show that nothing is sent.
class Statistics : public PromotionFixture {
 protected:
  void SetUp() override {
    PromotionFixture::SetUp();
    manager = MakeManager();
    Step();
    manager->unscaledTimeSource = [this] { return now; };
  }
  // Sets the resource ids directly instead of showing images, so a test can also make an entry
  // without any.
  PromotDetailFillItem* Item(const std::string& gameId, std::vector<std::string> ids) {
    auto* item = engine::GameObject::Create("item " + gameId)->AddComponent<PromotDetailFillItem>();
    item->gameInfo = std::make_shared<PromotResponseBodyGameInfoAndResource>();
    item->gameInfo->game_id = gameId;
    item->gameInfo->name = "Game " + gameId;
    item->resource_ids = std::move(ids);
    return item;
  }
  // Moves the clock first, because adding the click is what checks whether a minute has passed.
  // Game 1 reports resource 10.
  void Click(float at, const std::string& gameId) {
    now = at;
    manager->AddClickEvent(*Item(gameId, {gameId + "0"}));
  }
  // The game ids of each send to `path`, as the server received them.
  std::vector<std::string> Sends(const char* path) {
    std::vector<std::string> out;
    for (const auto& r : server.RequestsTo(path)) {
      std::string ids;
      const nlohmann::json body = nlohmann::json::parse(r.body);
      for (const auto& e : body["info"]) ids += e["game_id"].get<std::string>() + " ";
      out.push_back(ids);
    }
    return out;
  }
  // Arrival at the server is not enough: the manager must also have dealt with the reply, which
  // empties its in-flight ids. Checks on the collected ids are only stable after that.
  bool Answered(const char* path, size_t count) {
    return StepUntil([&] {
      return server.RequestsTo(path).size() >= count && manager->inSendingClickEventIds.empty() &&
             manager->inSendingDisplayedEventIds.empty();
    });
  }
  VorbelManagers* manager = nullptr;
  float now = 0;
};

// With the last send at 80, the clicks at 100 and 110 come 20 and 30 s later and wait. The one at
// 140 makes exactly 60, which is enough, and takes the other two along.
TEST_F(Statistics, ClicksWaitForTheMinuteSinceTheLastSend) {
  manager->preSendClickEventTime = 80;
  Click(100, "1");
  Click(110, "2");
  Step(30);
  EXPECT_TRUE(server.RequestsTo(kClick).empty());
  Click(140, "3");
  ASSERT_TRUE(Answered(kClick, 1));
  EXPECT_EQ(Sends(kClick), (std::vector<std::string>{"1 2 3 "}));
  EXPECT_TRUE(manager->currentClickEventIds.empty());
  EXPECT_EQ(manager->preSendClickEventTime, 140);
}

// No send time is set here, so the wait counts from the start of the clock: 30 is too early and 61
// sends both clicks.
TEST_F(Statistics, NothingIsSentBeforeTheFirstMinuteOfTheRun) {
  Click(30, "1");
  Step(30);
  EXPECT_TRUE(server.RequestsTo(kClick).empty());
  Click(61, "2");
  ASSERT_TRUE(Answered(kClick, 1));
  EXPECT_EQ(Sends(kClick), (std::vector<std::string>{"1 2 "}));
}

// At 100 the minute is long over, so only the missing check argument can hold back the first
// impression. The second passes true and takes the first along.
TEST_F(Statistics, ImpressionsWithoutTheCheckAreOnlyCollected) {
  now = 100;
  manager->AddDisplayedEvent(*Item("1", {"10"}));
  Step(30);
  EXPECT_TRUE(server.RequestsTo(kShow).empty());
  manager->AddDisplayedEvent(*Item("2", {"20", "24"}), true);
  ASSERT_TRUE(Answered(kShow, 1));
  EXPECT_EQ(Sends(kShow), (std::vector<std::string>{"1 2 "}));
  // Searches the raw text, which pins the order of the members and the lack of spaces as well as
  // the values.
  EXPECT_NE(server.RequestsTo(kShow)[0].body.find(R"({"game_id":"2","resource_ids":["20","24"]})"), std::string::npos);
}

// The entry without ids is logged and left out, but its arrival at 70 still triggers the send for
// the click collected at 30.
TEST_F(Statistics, AReportWithoutResourceIdsIsRefusedButTheSendStillRuns) {
  Click(30, "1");
  now = 70;
  manager->AddClickEvent(*Item("2", {}));
  EXPECT_TRUE(Log().Contains("Game 2 -> Null Promot Event Resource Ids of Game 2, ", engine::LogLevel::Error));
  ASSERT_TRUE(Answered(kClick, 1));
  EXPECT_EQ(Sends(kClick), (std::vector<std::string>{"1 "}));
}

// The click at 130 comes 69 s after the first send, so only the send in flight can hold it back.
// When that fails, its id goes behind those collected meanwhile, hence 2 1 3 in the next report.
TEST_F(Statistics, AFailedSendIsCarriedByTheNextAndAnInFlightSendIsNeverRepeated) {
  Connect(0.3f);
  // The server holds a stalled request unanswered until it shuts down, so the send can only end on
  // the client's side.
  server.SetFault(kClick, Server::Fault::Stall);
  Click(61, "1");
  ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(kClick).size() == 1; }));
  Click(130, "2");  // a minute later, while the first send is still in flight: collected, not sent
  EXPECT_EQ(manager->currentClickEventIds.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return manager->inSendingClickEventIds.empty(); }));  // the time-out fails it
  EXPECT_TRUE(Log().Contains("SendClickEventFail:www.Error:", engine::LogLevel::Error));
  EXPECT_EQ(manager->currentClickEventIds.size(), 2u);
  server.SetFault(kClick, Server::Fault::None);
  Click(200, "3");
  ASSERT_TRUE(Answered(kClick, 2));
  EXPECT_EQ(Sends(kClick), (std::vector<std::string>{"1 ", "2 1 3 "}));
  EXPECT_TRUE(manager->currentClickEventIds.empty());
}

// Entries are reused for other games, so a report must copy the ids when it is made. Here the
// entry changes to game 2 before the send, and the report still names game 1.
TEST_F(Statistics, AReportKeepsTheIdsOfTheGameItWasMadeFor) {
  PromotDetailFillItem* item = Item("1", {"10", "14"});
  now = 30;
  manager->AddClickEvent(*item);
  item->gameInfo->game_id = "2";
  item->resource_ids = {"20"};
  Click(70, "3");
  ASSERT_TRUE(Answered(kClick, 1));
  EXPECT_NE(server.RequestsTo(kClick)[0].body.find(R"({"game_id":"1","resource_ids":["10","14"]})"), std::string::npos);
}

}  // namespace
}  // namespace promotion_test
