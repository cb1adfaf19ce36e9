// Analytics names and counters: the counter lives under the template text, the count goes in place of "{0}" or
// after a blank, an empty template or item key does nothing, and names are made safe.
#include <gtest/gtest.h>

#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"

namespace {

class Analytics : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    AnalyticsEvent::sink = [this](const std::string& name) { sent.push_back(name); };
  }
  void TearDown() override { AnalyticsEvent::sink = nullptr; }
  std::vector<std::string> sent;
};

TEST_F(Analytics, CountsUnderTheTemplateText) {
  AnalyticsEvent::LogEventCount("rating display times {0}");
  AnalyticsEvent::LogEventCount("rating display times {0}");
  AnalyticsEvent::LogEventCount("tapped");
  AnalyticsEvent::LogEventCount("tapped");
  AnalyticsEvent::LogEventCount("Shop", "tap times {0}");
  AnalyticsEvent::LogEventCount("", "tap times {0}");
  AnalyticsEvent::LogEventCount("");
  EXPECT_EQ(engine::Preferences::GetInt("rating display times {0}"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("tapped"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("Shop_tap times {0}"), 1);
  EXPECT_FALSE(engine::Preferences::HasKey("_tap times {0}"));
  EXPECT_EQ(sent, (std::vector<std::string>{"rating_display_times_1", "rating_display_times_2", "tapped_1",
                                            "tapped_2", "Shop_tap_times_1"}));
  Restart();
  AnalyticsEvent::LogEventCount("tapped");
  EXPECT_EQ(engine::Preferences::GetInt("tapped"), 3);  // counts survive restarts
}

TEST_F(Analytics, TheHudsOffersReportTheirShowingThroughTheLinkBelowThem) {
  UpperLinks::LogItemShowEvent("SaveMe");
  EXPECT_EQ(sent, (std::vector<std::string>{"SaveMe_Show"}));
}

TEST_F(Analytics, NamesJoinWordsAndStartWithALetter) {
  AnalyticsEvent::LogEventHit({"Unlock", "", "Car 2", "Clicked"});
  AnalyticsEvent::LogEventHit("Change Scene", "Count:", 3);
  AnalyticsEvent::LogEventName("  3D view ");
  AnalyticsEvent::LogEventCount("level {0} of {0}");
  EXPECT_EQ(sent, (std::vector<std::string>{"Unlock_Car_2_Clicked", "Change_Scene_Count:_3", "Event_3D_view",
                                            "level_1_of_1"}));
}

}  // namespace
