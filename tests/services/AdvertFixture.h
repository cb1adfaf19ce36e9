#pragma once
// What the advert tests share: a runtime whose local advert network has the fills a case sets, the facade made from
// the shipped templates, a receiver that counts its rewards, and the preference counters read back.
#include <gtest/gtest.h>

#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/ads/LocalAdNetwork.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "services/ads/AdNetworkAdsManagers.h"
#include "services/ads/SDKManager.h"

namespace services_test {

using Fill = engine::LocalAdUnitSettings::Fill;

class RewardProbe : public SDKComponent {
  ENGINE_TYPE(RewardProbe, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void OnRewardAdCompleted() override { ++rewards; }
  void FreashData() override { ++refreshes; }
  int rewards = 0;
  int refreshes = 0;
};

class AdvertFixture : public engine::testing::RuntimeFixture {
 protected:
  engine::LocalAdNetwork& Net() { return engine::LocalAdNetwork::Of(runtime()); }
  // The fills of the three units; the facade (and with it the wrapper and the network's start) comes after.
  void Fills(Fill interstitial, Fill rewarded, Fill banner) {
    engine::LocalAdNetworkSettings s;
    s.interstitial.fill = interstitial;
    s.rewardedVideo.fill = rewarded;
    s.banner.fill = banner;
    Net().SetSettings(s);
  }
  SDKManager* StartFacade() {
    SDKManager* facade = SDKManager::Instance();
    Advance(0.6f);  // the first loads come in
    return facade;
  }
  static int Counter(const std::string& key) { return engine::Preferences::GetInt(key, 0); }
  std::string Showing() {
    const auto* ad = Net().Showing();
    return !ad ? "none" : ad->rewarded ? "video" : "interstitial";
  }
  RewardProbe* Probe(const char* name) { return engine::GameObject::Create(name)->AddComponent<RewardProbe>(); }
};

}  // namespace services_test
