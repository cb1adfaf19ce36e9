#pragma once
// The advert facade; for now the one request the level makes. No advert network is wired in, so nothing shows.
#include <string>

class SDKManager {
 public:
  static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                  bool allowUseRewardAdForInterstitial);
  // Requests made so far in this run (tests read it).
  static inline int interstitialRequests = 0;
};
