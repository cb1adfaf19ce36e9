/*
 * Counts each interstitial request; the three arguments have no effect.
 */
#include "services/SDKManager.h"

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool, const std::string&, bool) { ++interstitialRequests; }
