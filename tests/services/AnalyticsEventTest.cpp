// Analytics as the game reports it, read back from the analytics file: names are built from words and cleaned,
// counted events keep their count under the template text, events of the first 10 s arrive at 11 s whatever the
// time scale or scene, and the backend's check sets the install's own user id.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/analytics/Analytics.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "services/analytics/AnalyticsBackendSington.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/KeepAnalyticsTrackerSingle.h"
#include "ui/widget/UpperLinks.h"

namespace {

using Names = std::vector<std::string>;

// Reads events back from the file on disk, so a case covers the whole way from the call to the
// written line. Cases about the early seconds or the check itself do not use Ready().
class Analytics : public engine::testing::RuntimeFixture {
 protected:
  // The backend checked and the first 10 s gone, so events go out at once.
  void Ready() {
    // The order matters: the backend is made, a frame lets it begin its check, and only then can
    // the check be waited for. Without the 10.1 s that follow, events would be held back and
    // Events() would come out empty.
    AnalyticsBackendSington::Sington();
    Step();
    engine::Analytics::Of(runtime()).WaitForCheck();
    Advance(10.1f);
  }
  // Flushes first so that lines still in memory reach the file. Each line is one JSON object, and
  // a malformed one throws and fails the test. A file that cannot be opened gives an empty list,
  // the same as no events.
  std::vector<nlohmann::json> Lines() {
    engine::Analytics::Of(runtime()).Flush();
    std::ifstream in(DataDir() / "analytics.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  Names Events() {
    Names names;
    for (const auto& line : Lines()) names.push_back(line["event"]);
    return names;
  }
};

// One row: the calls to make and the full list of event names they must leave, where an empty list
// means nothing may be sent.
struct NameCase {
  const char* label;
  std::function<void()> log;
  Names events;
};

// Lets the test library print the label in place of the raw bytes of the row.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class EventNames : public Analytics, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EventNames, ReachTheFileAsCleaned) {
  Ready();
  GetParam().log();
  // Compares the whole list in file order, so an extra or repeated event fails as well as a wrong
  // name.
  EXPECT_EQ(Events(), GetParam().events);
}

using A = AnalyticsEvent;
// Outer spaces are trimmed first, then each inner space becomes its own underscore, so "a  b"
// gives "a__b". A name that does not begin with an ASCII letter gets "Event_" in front and keeps
// its own first character: "_x" becomes "Event__x". Empty words drop out before joining, so they
// leave no double underscore.
INSTANTIATE_TEST_SUITE_P(
    Table, EventNames,
    ::testing::Values(
        NameCase{"TrimmedSpacesBecomeUnderscores", [] { A::LogEventName("  Show Menu  "); }, {"Show_Menu"}},
        NameCase{"TwoSpacesTwoUnderscores", [] { A::LogEventName("a  b"); }, {"a__b"}},
        NameCase{"OnlySpacesIsDropped", [] { A::LogEventName("   "); }, {}},
        NameCase{"DigitFirstGetsThePrefix", [] { A::LogEventName("3 Stars"); }, {"Event_3_Stars"}},
        NameCase{"UnderscoreFirstGetsThePrefix", [] { A::LogEventName("_x"); }, {"Event__x"}},
        NameCase{"NonAsciiLetterFirstGetsThePrefix", [] { A::LogEventName("\xC3\xA9t\xC3\xA9"); },
                 {"Event_\xC3\xA9t\xC3\xA9"}},
        NameCase{"EmptyWordsAreSkipped", [] { A::LogUnlockItemClickEvent("Vehicle", "", "ByCoins"); },
                 {"Unlock_Vehicle_ByCoins_Clicked"}},
        NameCase{"AnEmptyLastWordLeavesNoTrailingUnderscore", [] { A::LogEventName({"Shop", "Show", ""}); },
                 {"Shop_Show"}},
        NameCase{"AllWordsEmptySendsNothing", [] { A::LogEventName({"", ""}); }, {}},
        NameCase{"TheAdvertRouteKeepsItsSpaceAsUnderscore",
                 [] { A::LogUnlockItemSuccessEvent("Paint", A::_byWatchAd); }, {"Unlock_Paint_ByWatch_Ad_Success"}},
        NameCase{"GameModeJoinsItsKeywordDirectly", [] { A::LogUnlockGameModeShowMenu("Truck", "ByGold"); },
                 {"GameModeTruck_ByGold_Show_Menu"}},
        NameCase{"CountWithoutPlaceholderAppendsTheCount",
                 [] {
                   A::LogEventCount("tapped");
                   // The repeat shows that the number comes from a stored count, which goes from 1
                   // to 2.
                   A::LogEventCount("tapped");
                 },
                 {"tapped_1", "tapped_2"}},
        NameCase{"CountInTheMiddle", [] { A::LogEventCount("level {0} done"); }, {"level_1_done"}},
        NameCase{"EveryPlaceholderZeroAndOtherBracesStay", [] { A::LogEventCount("a{0}b{0}{1}{x}"); },
                 {"a1b1{1}{x}"}},
        NameCase{"ItemKeyAndType", [] { A::LogEventCount("Shop", "tap times {0}"); }, {"Shop_tap_times_1"}},
        NameCase{"EmptyItemKeyNothing", [] { A::LogEventCount("", "tap times {0}"); }, {}},
        NameCase{"EmptyTemplateNothing", [] { A::LogEventCount(""); }, {}},
        NameCase{"SwitchedOffPanelSendsNothing",
                 [] {
                   A::CheckLogEvent(false, [] { A::LogEventName("hidden"); });
                   // The cast gives the null a panel's pointer type; a null panel counts as
                   // switched off, and its action does not run.
                   A::CheckLogEvent(static_cast<const A*>(nullptr), [] { A::LogEventName("hidden"); });
                   A::CheckLogEvent(true, [] { A::LogEventName("shown"); });
                 },
                 {"shown"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Analytics, CountsLiveUnderTheTemplateTextAndSurviveRestarts) {
  Ready();
  A::LogEventCount("rating display times {0}");
  A::LogEventCount("", "tap times {0}");
  // The key is the raw text with its spaces and "{0}", not the cleaned event name. Changing the
  // wording of a template would therefore start its count again from 1.
  EXPECT_EQ(engine::Preferences::GetInt("rating display times {0}"), 1);
  EXPECT_FALSE(engine::Preferences::HasKey("_tap times {0}"));
  Restart();
  // The restart leaves a new runtime, whose backend and first 10 s must be passed again before
  // events go out at once.
  Ready();
  A::LogEventCount("rating display times {0}");
  EXPECT_EQ(engine::Preferences::GetInt("rating display times {0}"), 2);
  // The file also outlives the restart, so both runs' events are in it.
  EXPECT_EQ(Events(), (Names{"rating_display_times_1", "rating_display_times_2"}));
}

TEST_F(Analytics, ANamedParameterGoesWithItsEvent) {
  Ready();
  // Only the event's name is cleaned; the parameter's name keeps its colon.
  A::LogEventHit("Change Scene", "Count:", 3);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "Change_Scene");
  EXPECT_EQ(lines[0]["params"], nlohmann::json({{"Count:", 3}}));
}

TEST_F(Analytics, EarlyEventsArriveAtElevenSecondsWhileFrozenAndOverASceneLoad) {
  AnalyticsBackendSington::Sington();
  // At 4 s the event falls within the early period. Ready() would have skipped that period, so the
  // backend is only created here.
  Advance(4.f);
  runtime().Clock().timeScale = 0;
  A::LogEventName("early");
  // The text must match the logged line letter for letter, spelling included.
  EXPECT_TRUE(Log().Contains("s action bacause too early whill cause crash"));
  ASSERT_TRUE(engine::SceneManager::LoadScene("AdsTest"));
  Advance(6.8f);  // 10.8 s
  EXPECT_TRUE(Events().empty());
  // The clock passes from 10.8 s to 11.1 s, across the moment of delivery. The time scale is still
  // 0, so the delay must run on unscaled time, and it must not belong to the scene that was
  // replaced.
  Advance(0.3f);
  EXPECT_EQ(Events(), (Names{"early"}));
  A::LogEventName("late");  // past 10 s: at once
  EXPECT_EQ(Events(), (Names{"early", "late"}));
}

// The id and the property are attached to an ordinary event, which shows that they were set before
// it was sent.
TEST_F(Analytics, TheBackendSetsTheInstallsOwnIdAndTheSignUpMethod) {
  Ready();
  A::LogEventName("x");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["user_id"], runtime().GetDevice().DeviceUniqueIdentifier());
  EXPECT_EQ(lines[0]["user_properties"], nlohmann::json({{"sign_up_method", "Google"}}));
  auto* backend = AnalyticsBackendSington::Sington();
  EXPECT_TRUE(backend->analyticsBackendInitialized);
  EXPECT_EQ(backend->dependencyStatus, 0);
  EXPECT_TRUE(Log().Contains("Enabling data collection."));
}

TEST_F(Analytics, AFailedCheckIsReportedAndLeavesTheSettingsAlone) {
  // A directory in the place of the file makes it impossible to open for writing, which is what
  // fails the check. It has to be there before the backend starts.
  std::filesystem::create_directory(DataDir() / "analytics.jsonl");
  auto* backend = AnalyticsBackendSington::Sington();
  Step();
  engine::Analytics::Of(runtime()).WaitForCheck();
  EXPECT_TRUE(Log().Contains("Analytics dependencies could not be resolved: UnavailableOther"));
  EXPECT_FALSE(backend->analyticsBackendInitialized);
  EXPECT_FALSE(Log().Contains("Enabling data collection."));
}

// The rename happens as the second copy is added, before any frame. After the frame only the
// second is read, since the first is marked as destroyed.
TEST_F(Analytics, TheNewestTrackerCopyWins) {
  auto* first = engine::GameObject::Create("Tracker")->AddComponent<KeepAnalyticsTrackerSingle>();
  auto* second = engine::GameObject::Create("Tracker")->AddComponent<KeepAnalyticsTrackerSingle>();
  EXPECT_EQ(first->gameObject()->name(), "Tracker_1_Destroyed");
  EXPECT_EQ(second->gameObject()->name(), "Tracker_2");
  Step();
  EXPECT_EQ(KeepAnalyticsTrackerSingle::KeepAnalyticsTrackerSingleInstance.Get(), second);
  EXPECT_EQ(second->nowInstance.Get(), second);
}

TEST_F(Analytics, TheHudsOffersReportTheirShowingThroughTheLinkBelowThem) {
  Ready();
  // Only the item's name is passed; "_Show" is added on the way to the file.
  UpperLinks::LogItemShowEvent("SaveMe");
  EXPECT_EQ(Events(), (Names{"SaveMe_Show"}));
}

}  // namespace
