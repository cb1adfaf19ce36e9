// What the interface offers every library: which payment routes an unlock-type key allows, and icons by path.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "ui/widget/UpperLinks.h"

namespace {

// Each row pairs a key with the four answers expected for it, and the loop asks all four route
// checks about that key, so a check that lets in a route too many shows up as clearly as one that
// misses its own.
TEST(UnlockRoutes, AKeyAllowsTheRoutesItNamesAndAnEmptyKeyAllowsEvery) {
  using K = UnlockTypeDataKeys;
  struct Case {
    const char* key;
    bool coin, watch, gold, token;
  };
  // "GoldAndCoin" must open coin although the name comes second, and "Lottery", which names no
  // route, opens none, unlike the empty key.
  const Case cases[] = {{"", true, true, true, true},
                        {"Coin", true, false, false, false},
                        {"CoinAndWatchAd", true, true, false, false},
                        {"GoldAndCoin", true, false, true, false},
                        {"GoldAndWatchAd", false, true, true, false},
                        {"TokenKey", false, false, false, true},
                        {"Lottery", false, false, false, false},
                        {"coin", false, false, false, false}};  // names are compared as written
  for (const Case& c : cases) {
    EXPECT_EQ(CoinUnlockAvailable(c.key), c.coin) << c.key;
    EXPECT_EQ(WatchUnlockAvailable(c.key), c.watch) << c.key;
    EXPECT_EQ(GoldUnlockAvailable(c.key), c.gold) << c.key;
    EXPECT_EQ(TokenKeyUnlockAvailable(c.key), c.token) << c.key;
  }
  // Only is stricter than available: "CoinAndWatchAd" allows coin but also watch, and the empty
  // key allows coin along with the other three, so both fail.
  EXPECT_TRUE(OnlyUnlockTypeAvailable("Coin", K::Coin));
  EXPECT_FALSE(OnlyUnlockTypeAvailable("CoinAndWatchAd", K::Coin));
  EXPECT_FALSE(OnlyUnlockTypeAvailable("", K::Coin));
}

class Icons : public engine::testing::RuntimeFixture {};

TEST_F(Icons, AnIconIsThePictureAtItsPathAndNoneWithoutOneQuietly) {
  EXPECT_NE(GetIcon("Icon/Symbol/Coin"), nullptr);
  EXPECT_EQ(GetIcon(""), nullptr);
  EXPECT_EQ(GetIcon("Icon/Symbol/NoSuchIcon"), nullptr);
  // Read last so that it covers all three lookups: neither the empty path nor the missing picture
  // may log an error.
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
