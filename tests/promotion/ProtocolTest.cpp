// The promotion server protocol: the bodies as sent, the signature and its query, the replies of every shape, the
// in-flight guard, time-outs and the offline build.
#include "tests/promotion/PromotionFixture.h"

#include <fstream>
#include <iterator>

#include "engine/core/Digest.h"
#include "promotion/library/JsonCustom.h"
#include "promotion/library/PromotDebug.h"

namespace promotion_test {
namespace {

using namespace Vorbel;
using Server = worksite::testing::PromotionTestServer;

// One request body with the exact text expected for it. The body is already serialized when the
// case is built, so the test only compares two strings. PrintTo makes the test framework show the
// case's name where it would otherwise dump the struct.
struct BodyCase {
  const char* name;
  std::string body;
  const char* expected;
  friend void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }
};

// In the expected bodies these two kinds appear as "0" and "4", in this order.
const std::vector<PromotResourceType> kKinds{PromotResourceType::Icon, PromotResourceType::ShortVideo};

class Bodies : public ::testing::TestWithParam<BodyCase> {};

// The whole text is compared, so a changed field order, an added blank or a number without quotes
// fails the case: page 12 has to arrive as "12".
TEST_P(Bodies, AreCompactInDeclarationOrderWithNumbersAsText) { EXPECT_EQ(GetParam().body, GetParam().expected); }

// Field order does not follow the constructor's arguments: "gameStart" passes the device id first,
// yet it is written last, after bundle and platform. An empty list is written as [] and not left
// out, as game "z" shows.
INSTANTIATE_TEST_SUITE_P(
    Protocol, Bodies,
    ::testing::Values(
        BodyCase{"flag", JsonCustom::ToJson(PromotRequestBodyGameKey("a.b", PromotPlatformType::Android)),
                 R"({"bundle":"a.b","platform":"0"})"},
        BodyCase{"promotedList",
                 JsonCustom::ToJson(PromotRequestBodyResourceType("a.b", PromotPlatformType::IOS, kKinds)),
                 R"({"bundle":"a.b","platform":"1","resource_type":["0","4"]})"},
        BodyCase{"page",
                 JsonCustom::ToJson(PromotRequestBodyResourceTypeAndPage("a.b", PromotPlatformType::Android_TapTap, 12,
                                                                         {PromotResourceType::Icon})),
                 R"({"bundle":"a.b","platform":"2","resource_type":["0"],"page":"12"})"},
        BodyCase{"resources",
                 JsonCustom::ToJson(PromotRequestBodyGameResourceList({PromotRequestBodyGameResource("201", kKinds),
                                                                       PromotRequestBodyGameResource("7", {"3"})})),
                 R"({"game_ids":[{"game_id":"201","resource_type":["0","4"]},{"game_id":"7","resource_type":["3"]}]})"},
        BodyCase{"gameStart",
                 JsonCustom::ToJson(PromotEventBodyClientDevice("dev 1", "a.b", PromotPlatformType::Android)),
                 R"({"bundle":"a.b","platform":"0","device_id":"dev 1"})"},
        BodyCase{
            "shownAndClicked",
            JsonCustom::ToJson(PromotEventBodyDeviceAndPromotIds(
                "d", {PromotEventBodyPromotIDs("101", {"1010", "1014"}), PromotEventBodyPromotIDs("z", {})})),
            R"({"device_id":"d","info":[{"game_id":"101","resource_ids":["1010","1014"]},{"game_id":"z","resource_ids":[]}]})"},
        BodyCase{"quotesEscaped", JsonCustom::ToJson(PromotRequestBodyGameKey("a\"b", PromotPlatformType::Unknown)),
                 R"({"bundle":"a\"b","platform":"-1"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The signed text is made by dropping spaces, sorting the remaining characters and hashing the
// result. "c b a" becomes "cba", then "abc", whose digest is a published value, so the first check
// does not depend on the engine's own SHA-1.
TEST(Signature, SortsUtf16UnitsDropsOnlySpacesAndWritesLowerHex) {
  EXPECT_EQ(ServerConnector::GetSHA1("c b a"), "a9993e364706816aba3e25717850c26c9cd0d89d");  // SHA-1 of "abc"
  EXPECT_EQ(ServerConnector::GetSHA1("cab"), ServerConnector::GetSHA1("b c a"));
  // A tab or line break is not a space: it stays in the signed text.
  EXPECT_NE(ServerConnector::GetSHA1("a\tb"), ServerConnector::GetSHA1("ab"));
  // Code units, not bytes: "é" (U+00E9) sorts after "a" whole; sorting its UTF-8 bytes would split it.
  EXPECT_EQ(ServerConnector::GetSHA1("éa"), engine::Digest::Sha1Hex(std::string("aé")));
  // A pair of surrogates sorts above every other unit here and stays one character.
  EXPECT_EQ(ServerConnector::GetSHA1("\xF0\x9F\x98\x80z"), engine::Digest::Sha1Hex(std::string("z\xF0\x9F\x98\x80")));
}

// The count stops at the largest signed 32-bit value: 1.8e12 lies far above 2147483647 and is cut
// to it, while 1000 passes unchanged. The call without an argument yields that same ceiling, which
// is why its result can be compared with a constant.
TEST(Signature, TimestampIsTheSaturatedMillisecondCount) {
  EXPECT_EQ(ServerConnector::GetTimeStamp(1.8e12), "2147483647");
  EXPECT_EQ(ServerConnector::GetTimeStamp(1000.0), "1000");
  EXPECT_EQ(ServerConnector::GetTimeStamp(), "2147483647");
}

TEST(Replies, AmpersandsInNamesAreRepairedEveryOne) {
  PromotResponseBodyUnPromotGames reply;
  bool ok = false;
  // The name holds two escaped ampersands because a repair that stopped after the first would
  // still pass with one. The entry also has no resources field, which must end as an empty list
  // that can be read without a null check.
  JsonCustom::ToObject(R"({"code":"0000","games":[{"name":"A &amp; B &amp; C","game_id":"1"}]})", reply, ok);
  ASSERT_TRUE(ok);
  reply.CheckAndFixNullError();
  ASSERT_EQ(reply.games.size(), 1u);
  EXPECT_EQ(reply.games[0]->name, "A & B & C");
  EXPECT_TRUE(reply.games[0]->resources.empty());
}

// Helpers for sending requests through the connector to the test server. PromotedList steps frames
// until its request has ended, whereas Flag only starts one and leaves the stepping to the test,
// so that several can overlap or be stopped midway.
class Connector : public PromotionFixture {
 protected:
  // Runs the promoted-list request to its end; the outcome as "success" or the failure text.
  std::string PromotedList(PromotResponseBodyOnPromotGames* out = nullptr) {
    // Empty means "not answered yet", so each callback has to leave some text here or the wait
    // below runs to its cap.
    std::string outcome;
    Runner()->StartCoroutine(ServerConnector::RequestPromotGameList(
        "city.worksite.game", PromotPlatformType::Android,
        [&](PromotResponseBodyOnPromotGames& r) {
          outcome = "success";
          if (out) *out = r;
        },
        [&](const std::string& fail) { outcome = fail; }, {PromotResourceType::Icon}));
    EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
    return outcome;
  }
  // Outcomes of all Flag calls in order of arrival. One call can add more than one entry, since a
  // request that has to wait for another reports that through the failure callback first.
  std::vector<std::string> flagOutcomes;
  void Flag() {
    Runner()->StartCoroutine(ServerConnector::RequestGamePromotFlag(
        "city.worksite.game", PromotPlatformType::Android,
        [this](PromotResponseBodyPromotFlag& r) { flagOutcomes.push_back("success:" + r.ResponeState()); },
        [this](const std::string& fail) { flagOutcomes.push_back(fail); }));
  }
};

TEST_F(Connector, SignedRequestIsAcceptedAndTheKeyNeverReachesTheLog) {
  // Debug output is switched on so that there are connection lines to search for the key. The last
  // check proves such a line was written; without it, an empty log would pass the loop.
  PromotDebug::SetDebug(true);
  PromotResponseBodyOnPromotGames reply;
  EXPECT_EQ(PromotedList(&reply), "success");
  const auto requests = server.RequestsTo("/game/promote/active/list");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].signOk) << requests[0].query;
  EXPECT_EQ(requests[0].body, R"({"bundle":"city.worksite.game","platform":"0","resource_type":["0"]})");
  ASSERT_EQ(reply.inner_games.size(), 2u);
  EXPECT_EQ(reply.inner_games[1]->name, "Tow & Go");
  EXPECT_EQ(reply.ext_games.size(), 1u);
  for (const auto& e : Log().Entries()) EXPECT_EQ(e.text.find(server.appKey()), std::string::npos) << e.text;
  EXPECT_TRUE(LogHas("Start Connect Body:"));
}

TEST_F(Connector, ABadSignatureIsRefusedByTheServer) {
  // Only the secret changes and the address stays, so the request still reaches the server, which
  // records it with signOk false. The refusal then comes back as an ordinary failure text that
  // contains 1001.
  Vorbel::ServerSettings s = ServerConnector::Settings();
  s.appSecretId = std::string(32, '0');
  ServerConnector::Configure(s);
  const std::string outcome = PromotedList();
  EXPECT_NE(outcome.find("1001"), std::string::npos) << outcome;
  EXPECT_FALSE(server.RequestsTo("/game/promote/active/list").at(0).signOk);
}

// A fault the server is told to produce and how the request must end. The outcome is matched by
// its start because failure texts carry part of the reply; jsonToLogged says whether the parser's
// error line is expected in the log.
struct ReplyCase {
  const char* name;
  Server::Fault fault;
  const char* outcomeStart;  // "success" or the start of the failure text
  bool jsonToLogged;
  friend void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }
};

class Replies : public Connector, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, EndInOneOutcome) {
  const ReplyCase& c = GetParam();
  server.SetFault("/game/promote/active/list", c.fault);
  PromotResponseBodyOnPromotGames reply;
  const std::string outcome = PromotedList(&reply);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The message is cut to 200 characters because an outcome may carry a long reply.
  EXPECT_EQ(outcome.rfind(c.outcomeStart, 0), 0u) << outcome.substr(0, 200);
  EXPECT_EQ(LogHas("JsonTo PromotResponseBodyOnPromotGames Error:"), c.jsonToLogged);
  // A reply with a code but no lists still counts as a success, and its lists are empty.
  if (c.fault == Server::Fault::OnlyCode) {
    EXPECT_TRUE(reply.inner_games.empty());
    EXPECT_TRUE(reply.ext_games.empty());
  }
  if (c.fault == Server::Fault::Code2001) {
    EXPECT_NE(outcome.find("code"), std::string::npos);
    EXPECT_NE(outcome.find("2001"), std::string::npos);
  }
  if (c.fault == Server::Fault::Empty) {
    EXPECT_EQ(outcome, " www.Text ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, Replies,
    ::testing::Values(ReplyCase{"onlyCode", Server::Fault::OnlyCode, "success", false},
                      ReplyCase{"code2001", Server::Fault::Code2001, " www.Text {", false},
                      ReplyCase{"empty", Server::Fault::Empty, " www.Text ", true},
                      ReplyCase{"notJson", Server::Fault::NotJson, " www.Text <html>", true},
                      ReplyCase{"wrongTypes", Server::Fault::WrongTypes, " www.Text {", true},
                      ReplyCase{"nullEntry", Server::Fault::NullEntry, " www.Text {", true},
                      ReplyCase{"http500", Server::Fault::Http500, "www.Error:HTTP/1.1 500", false},
                      ReplyCase{"tooLarge", Server::Fault::TooLarge, "www.Error:Response too large", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Connector, TwoGuardedRequestsInOneFrameBothGoOutAndTheGuardEndsClear) {
  Flag();
  Flag();
  // No frame has been stepped yet: the second request finds the guard taken and says so within its
  // own start. It is delayed, not dropped, so three outcomes are due in the end, this notice and
  // two successes, for two requests at the server.
  ASSERT_EQ(flagOutcomes, (std::vector<std::string>{"Wait For Last One Request"}));
  EXPECT_TRUE(ServerConnector::inActioning());
  ASSERT_TRUE(StepUntil([&] { return flagOutcomes.size() == 3; }));
  EXPECT_EQ(flagOutcomes[1], "success:{0000,ok}");
  EXPECT_EQ(flagOutcomes[2], "success:{0000,ok}");
  EXPECT_FALSE(ServerConnector::inActioning());
  EXPECT_EQ(server.RequestsTo("/game/promote/enable").size(), 2u);
}

TEST_F(Connector, AStoppedGuardedRequestReleasesTheGuard) {
  server.SetFault("/game/promote/enable", Server::Fault::Stall);
  Flag();
  // Waiting until the server has recorded the request makes sure the stop below hits one that is
  // really in flight.
  ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("/game/promote/enable").size() == 1; }));
  EXPECT_TRUE(ServerConnector::inActioning());
  Runner()->StopAllCoroutines();
  // Checked before another frame runs, so the guard must be released by the stop itself and not by
  // a later step of the routine.
  EXPECT_FALSE(ServerConnector::inActioning());
  server.SetFault("/game/promote/enable", Server::Fault::None);
  Flag();
  ASSERT_TRUE(StepUntil([&] { return !flagOutcomes.empty(); }));
  // A single entry shows two things: the stopped request called neither callback, and the new one
  // did not have to wait for it.
  EXPECT_EQ(flagOutcomes, (std::vector<std::string>{"success:{0000,ok}"}));
}

TEST_F(Connector, ASilentServerEndsAsOneFailureAtTheTimeOut) {
  Connect(0.3f);
  server.SetFault("/game/promote/enable", Server::Fault::Stall);
  Flag();
  ASSERT_TRUE(StepUntil([&] { return !flagOutcomes.empty(); }));
  // The extra frames give a wrongly repeated outcome the chance to show up before the entries are
  // counted.
  Step(10);
  ASSERT_EQ(flagOutcomes.size(), 1u);
  EXPECT_EQ(flagOutcomes[0].rfind("www.Error:", 0), 0u) << flagOutcomes[0];
  EXPECT_FALSE(ServerConnector::inActioning());
}

TEST_F(Connector, WithoutAnAddressNothingIsSentAndNothingAnswers) {
  Vorbel::ServerSettings s = ServerConnector::Settings();
  s.addressIP.clear();
  ServerConnector::Configure(s);
  Flag();
  Flag();
  Step(30);
  // Offline, a request ends without calling either callback, so a caller must not rely on hearing
  // back. The guard stays free, and two requests leave just one log line, which is not an error.
  EXPECT_TRUE(flagOutcomes.empty());
  EXPECT_FALSE(ServerConnector::inActioning());
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(LogCount("Promotion offline: no server address"), 1);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST(Settings, ShippedFileHasNoServerAndItsKeysAreHex) {
  Vorbel::ServerSettings s;
  std::string error;
  const auto file = AssetsDir() / "resources/Promotion/ServerConnector.json";
  std::ifstream in(file);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration. Stream buffer iterators take the file as it is, white space included.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(ServerConnector::ParseSettings(text, s, error)) << error;
  EXPECT_EQ(s.addressHeader, "https");
  // With an empty address, requests made from the shipped settings stay offline, as in the test
  // without an address above.
  EXPECT_EQ(s.addressIP, "");
  EXPECT_EQ(s.port, "8090");
  EXPECT_EQ(s.timeout, 30.0f);
  for (const std::string& key : {s.appKey, s.appSecretId}) {
    EXPECT_EQ(key.size(), 32u);
    // Only lower-case hex digits pass; an upper-case letter would be found here and fail the
    // check.
    EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << key;
  }
  // The port has to be text: the shipped file yields "8090" as a string, and an object that gives
  // it as a bare number is refused.
  EXPECT_FALSE(ServerConnector::ParseSettings(R"({"port": 8090})", s, error));
}

}  // namespace
}  // namespace promotion_test
